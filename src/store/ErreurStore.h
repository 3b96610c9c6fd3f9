#pragma once

// The error of a store operation that refuses its input (a backup that is not
// one, a question a method step cannot take). It carries the French sentence
// the user sees; nothing has changed when it is thrown.

#include <QByteArray>
#include <QString>

#include <exception>

class ErreurStore : public std::exception
{
public:
    static ErreurStore illisible(const QString &message) { return ErreurStore(message); }

    const QString &message() const { return m_message; }
    QString description() const { return m_message; }
    const char *what() const noexcept override { return m_what.constData(); }
    bool operator==(const ErreurStore &autre) const { return m_message == autre.m_message; }

private:
    explicit ErreurStore(const QString &message) : m_message(message), m_what(message.toUtf8()) {}

    QString m_message;
    QByteArray m_what;
};
