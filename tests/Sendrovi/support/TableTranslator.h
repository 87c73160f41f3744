#pragma once

// A translation table in memory, installed for one test: without a translator every lookup
// gives its German key back, and a test could not tell which key was looked up.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <map>

class TableTranslator : public QTranslator {
public:
    explicit TableTranslator(std::map<QString, QString> table) : table_(std::move(table)) {
        QCoreApplication::installTranslator(this);
    }
    ~TableTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override {
        if (QByteArray(context) != "Sendrovi") return {};
        const auto it = table_.find(QString::fromUtf8(sourceText));
        return it == table_.end() ? QString() : it->second;
    }

private:
    std::map<QString, QString> table_;
};
