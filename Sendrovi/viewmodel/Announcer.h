#pragma once

// Where the view model's spoken announcements go (the engine's and the trainer's replies): a
// speech engine in the application, a recorder in tests, nowhere when none is given.

#include <QString>

namespace sendrovi::app {

class Announcer {
public:
    virtual ~Announcer() = default;
    // Called on the GUI thread; must not block.
    virtual void announce(const QString& text) = 0;
};

} // namespace sendrovi::app
