#pragma once

#include <cctype>
#include <string>
#include <vector>

namespace sendrovi::testing {

// Whether `line` is one whole line of the engine's search output: an "info depth" line in the
// exact format, a "bestmove" line or "readyok". Catches lines torn or glued by concurrent writes.
inline bool isWellFormedSearchLine(const std::string& line) {
    if (line == "readyok")
        return true;
    std::vector<std::string> words; // split at single blanks, keeping empty pieces
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = line.find(' ', start);
        words.push_back(line.substr(start, blank - start));
        if (blank == std::string::npos)
            break;
        start = blank + 1;
    }
    const auto isNumber = [](const std::string& word, bool sign) {
        std::size_t i = sign && !word.empty() && word[0] == '-' ? 1 : 0;
        if (i >= word.size())
            return false;
        for (; i < word.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(word[i])))
                return false;
        return true;
    };
    const auto isMove = [](const std::string& word) {
        if (word.size() != 4 && word.size() != 5)
            return false;
        for (int i : {0, 2})
            if (word[i] < 'a' || word[i] > 'h' || word[i + 1] < '1' || word[i + 1] > '8')
                return false;
        return word.size() == 4 || std::string("qrbn").find(word[4]) != std::string::npos;
    };
    if (words.size() == 2 && words[0] == "bestmove")
        return words[1] == "0000" || isMove(words[1]);

    std::size_t i = 0;
    const auto expect = [&](const char* word) { return i < words.size() && words[i++] == word; };
    const auto number = [&](bool sign) { return i < words.size() && isNumber(words[i++], sign); };
    if (!expect("info") || !expect("depth") || !number(false))
        return false;
    if (i < words.size() && words[i] == "multipv" && (++i, !number(false)))
        return false;
    if (!expect("score") || i >= words.size() || (words[i] != "cp" && words[i] != "mate") || (++i, !number(true)))
        return false;
    if (!expect("nodes") || !number(false) || !expect("nps") || !number(false) || !expect("time") ||
        !number(false) || !expect("pv"))
        return false;
    if (i + 1 == words.size() && words[i].empty())
        return true; // an empty line ends in "pv "
    for (; i < words.size(); ++i)
        if (!isMove(words[i]))
            return false;
    return true;
}

} // namespace sendrovi::testing
