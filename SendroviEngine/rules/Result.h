/*
 * Holds either a value or an error in one variant, index 0 for the value and 1 for the error.
 * Wrapping the error in Failure picks the error constructor, so a function can return a plain
 * value or Failure{error} through implicit conversion. The void specialisation is success when
 * default-constructed and keeps a default-built E next to a flag.
 */
#pragma once

// Result of reading outside input: a value or an error (usually with a German description).
// Result<void, E> carries success without a value.

#include <type_traits>
#include <utility>
#include <variant>

namespace sendrovi {

template <typename E> struct Failure { E error; };
template <typename E> Failure(E) -> Failure<E>;

template <typename T, typename E> class Result {
public:
    // The in-place index keeps value and error apart even when T and E are the same type.
    Result(T value) : data_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure<E> failure) : data_(std::in_place_index<1>, std::move(failure.error)) {}

    bool ok() const { return data_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(data_); }
    const T& value() const& { return std::get<0>(data_); }
    T&& value() && { return std::get<0>(std::move(data_)); }
    const E& error() const { return std::get<1>(data_); }

    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

private:
    std::variant<T, E> data_;
};

template <typename E> class Result<void, E> {
public:
    Result() = default;
    Result(Failure<E> failure) : error_(std::move(failure.error)), failed_(true) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const E& error() const { return error_; }

private:
    E error_{};
    bool failed_ = false;
};

} // namespace sendrovi
