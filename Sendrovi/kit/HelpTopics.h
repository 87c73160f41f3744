#pragma once

// The help window's topics: a title and one paragraph each, localized when the list is built.

#include <QString>

#include <vector>

namespace sendrovi::kit {

struct HelpTopic {
    QString title;
    QString text;
};

// The German texts are the keys; a language without an entry shows them unchanged.
std::vector<HelpTopic> helpTopics();

QString helpHeading(); // "Halvmark – Kurzhilfe"

} // namespace sendrovi::kit
