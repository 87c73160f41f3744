#pragma once

// A real view model on its own temporary settings file and storage folder, the widgets a test
// shows over it and the main window. Timers are real unless a test takes fake ones, which it
// then moves by hand.

#include "QtPrinting.h"
#include "Waiting.h"
#include "shell/MainWindow.h"
#include "shell/ShellExportSink.h"
#include "viewmodel/Scheduler.h"
#include "viewmodel/SolverViewModel.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace sendrovi::testing {

// Time that moves only when the test says; each single shot bound to an object notes the object,
// so a test sees that a widget's delay dies with the widget.
class FakeTimers final : public app::Scheduler {
public:
    TimerId startRepeating(double intervalSeconds, std::function<void()> tick) override {
        return time_.startRepeating(intervalSeconds, std::move(tick));
    }
    TimerId startSingleShot(double delaySeconds, std::function<void()> fire) override {
        return time_.startSingleShot(delaySeconds, std::move(fire));
    }
    TimerId startSingleShotFor(QObject* context, double delaySeconds,
                               std::function<void()> fire) override {
        boundTo.push_back(context);
        return Scheduler::startSingleShotFor(context, delaySeconds, std::move(fire));
    }
    void cancel(TimerId timer) override { time_.cancel(timer); }
    void advance(double seconds) { time_.advance(seconds); }

    std::vector<const QObject*> boundTo;

private:
    app::FakeScheduler time_;
};

class WidgetFixture : public ::testing::Test {
protected:
    void TearDown() override;

    // The services of a new view model: the fixture's settings and storage folder, and the fake
    // timers once the test took them.
    app::ViewModelServices services();
    app::SolverViewModel& makeViewModel(app::ViewModelServices services);
    app::SolverViewModel& makeViewModel() { return makeViewModel(services()); }
    QString storageFolder() const { return folder.filePath(QStringLiteral("store")); }

    // The main window over the view model, shown.
    shell::MainWindow& makeWindow(kit::PanelSlots panelSlots = {}, kit::UpdateHooks hooks = {},
                                  kit::EngineInstaller installer = {});

    // A widget over the view model, kept and shown until the test ends.
    template <typename T, typename... Args> T& make(Args&&... args) {
        auto widget = std::make_unique<T>(*viewModel, std::forward<Args>(args)...);
        T& reference = *widget;
        reference.resize(560, reference.sizeHint().height());
        reference.show();
        widgets.push_back(std::move(widget));
        QCoreApplication::processEvents();
        return reference;
    }

    // Panels and sheets by their object name.
    template <typename T> T* find() const { return find<T>(window.get()); }
    template <typename T> static T* find(QObject* root) {
        return root->findChild<T*>(QString::fromLatin1(T::kObjectName));
    }

    // Fake timers for the view model and its widgets; before the view model is made.
    void useFakeTimers() { timers = std::make_shared<FakeTimers>(); }
    // Moves the fake timers on, firing what falls due, and lets the widgets catch up.
    void advanceTimers(double seconds);

    QTemporaryDir folder;
    std::shared_ptr<QSettings> settings;
    std::shared_ptr<FakeTimers> timers; // none: real timers
    // The panels save and copy through it; a panel fixture hands it to the view model.
    std::shared_ptr<shell::ShellExportSink> exportSink = std::make_shared<shell::ShellExportSink>();
    std::unique_ptr<app::SolverViewModel> viewModel;
    std::unique_ptr<shell::MainWindow> window;
    std::vector<std::unique_ptr<QWidget>> widgets;
};

} // namespace sendrovi::testing
