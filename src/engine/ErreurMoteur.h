#pragma once

// The error of every rules-engine operation. Thrown by the engine's calls and
// caught by the operations that fall back to a default; the ones that pass it
// on let it reach the caller, which shows its description.

#include <QByteArray>
#include <QString>

#include <exception>

class ErreurMoteur : public std::exception
{
public:
    enum class Genre {
        Chargement, ///< the script is not loaded
        Js,         ///< the script threw, or a function answered nothing
        Decodage,   ///< an answer has the wrong form
    };

    static ErreurMoteur chargement(const QString &detail) { return {Genre::Chargement, detail}; }
    static ErreurMoteur js(const QString &detail) { return {Genre::Js, detail}; }
    static ErreurMoteur decodage(const QString &detail) { return {Genre::Decodage, detail}; }

    Genre genre() const { return m_genre; }
    /// The text the case carries (the loading error, the script's message...).
    const QString &detail() const { return m_detail; }

    /// The French wording, without translation: what the assistant's tool
    /// results carry.
    QString texte() const;
    /// The wording the user sees, through the interface's translation table.
    QString description() const;

    const char *what() const noexcept override { return m_what.constData(); }

    bool operator==(const ErreurMoteur &autre) const
    {
        return m_genre == autre.m_genre && m_detail == autre.m_detail;
    }

private:
    ErreurMoteur(Genre genre, const QString &detail);

    Genre m_genre;
    QString m_detail;
    QByteArray m_what;
};
