/*
 * Tests that ViewModelObserver gathers view-model changes until the event loop turns, then calls
 * its callback once with the final state. It must not call back at all once its owner is gone.
 */
#include "../shell/ShellFixture.h"

#include "kit/ViewModelObserver.h"

using namespace sendrovi;
using namespace sendrovi::kit;
using namespace sendrovi::shell;
using namespace sendrovi::shell::testing;

using ViewModelObserverTest = ShellFixture;

// A burst of changes in one turn costs one refresh, after the turn's last change.
TEST_F(ViewModelObserverTest, ChangesOfOneTurnRefreshOnceWithTheirEndState) {
    QObject owner;
    int refreshes = 0;
    bool flippedWhenRefreshed = false;
    new ViewModelObserver(*viewModel, &owner, [&] {
        ++refreshes;
        flippedWhenRefreshed = viewModel->flipBoard();
    });
    // Three changes in a row; none of them may cause a refresh before processEvents runs.
    viewModel->setShowCoordinates(!viewModel->showCoordinates());
    viewModel->loadFEN(QStringLiteral("4k3/8/8/8/8/8/8/4K2R w K - 0 1"));
    viewModel->setFlipBoard(!viewModel->flipBoard());
    EXPECT_EQ(refreshes, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes, 1);
    // The callback saw the flip made last, so it ran after all three changes.
    EXPECT_EQ(flippedWhenRefreshed, viewModel->flipBoard());
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes, 1) << "nothing changed since";

    viewModel->setFlipBoard(!viewModel->flipBoard());
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes, 2);
}

TEST_F(ViewModelObserverTest, AnOwnerGoneBeforeTheTurnEndsIsNotCalled) {
    int refreshes = 0;
    auto owner = std::make_unique<QObject>();
    new ViewModelObserver(*viewModel, owner.get(), [&] { ++refreshes; });
    viewModel->setFlipBoard(!viewModel->flipBoard());
    // The owner is destroyed before the pending refresh is delivered, so the callback must not
    // run.
    owner.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes, 0);
}
