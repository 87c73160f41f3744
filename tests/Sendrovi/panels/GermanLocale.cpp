// The panels' tests run with a German default locale, so a decimal comma would show wherever a
// point is required.
#include <QLocale>

#include <gtest/gtest.h>

namespace {

class GermanLocale final : public ::testing::Environment {
public:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
};

const auto* const kGermanLocale = ::testing::AddGlobalTestEnvironment(new GermanLocale);

} // namespace
