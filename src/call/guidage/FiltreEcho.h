#pragma once

// The echo filter of a live call. When the prospect's voice comes out of the
// speakers, the microphone hears it again and the salesperson's transcript
// repeats the prospect's words a moment later. The filter keeps the far-side
// pieces of the last seconds and judges each microphone segment against them:
// keep it, drop it whole, or keep only the salesperson's own words.
//
// Everything is written for French speech (filler words, short replies). The
// filter is a plain value owned by the session and used on the main thread;
// `filtrer` never changes it, so a caller may work on a copy.

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

/// What the filter says of a microphone segment.
struct VerdictEcho
{
    enum class Genre { Garder, Retirer, Remplacer };

    Genre genre = Genre::Garder;
    // Set for `Remplacer` only: the salesperson's own words and their times.
    QString texte;
    qint64 debutMs = 0;
    qint64 finMs = 0;

    static VerdictEcho garder() { return {}; }
    static VerdictEcho retirer() { return {Genre::Retirer, {}, 0, 0}; }
    static VerdictEcho remplacer(const QString &texte, qint64 debutMs, qint64 finMs)
    {
        return {Genre::Remplacer, texte, debutMs, finMs};
    }
    bool operator==(const VerdictEcho &) const = default;
};

class FiltreEcho
{
public:
    /// One word of a text, in its comparison form.
    struct Mot
    {
        QString norme;     ///< folded: no case, accents, width or apostrophes
        bool plein = false; ///< a content word (3 characters or a digit, not a filler)
        qint64 origine = 0; ///< index of the raw token it comes from
        bool operator==(const Mot &) const = default;
    };

    /// One far-side piece kept for comparison, with its words read once.
    struct Morceau
    {
        QString texte;
        qint64 debutMs = 0;
        qint64 finMs = 0; ///< never before `debutMs`
        std::vector<Mot> mots;
        bool operator==(const Morceau &o) const
        {
            return texte == o.texte && debutMs == o.debutMs && finMs == o.finMs;
        }
    };

    /// A text split into raw tokens (on white space, untouched) and words.
    struct Decoupage
    {
        QStringList bruts;
        std::vector<Mot> mots;
    };

    using Paire = std::pair<qsizetype, qsizetype>;

    /// Records one far-side piece; an interim replaces the previous interim,
    /// a final one clears it and pushes out the finals that ended more than
    /// 15 s before the newest final end.
    void ajouter(const QString &texte, qint64 debutMs, qint64 finMs, bool final);

    /// Judges one microphone segment against the pieces recorded so far.
    VerdictEcho filtrer(const QString &texte, qint64 debutMs, qint64 finMs) const;

    const std::vector<Morceau> &finals() const { return m_finals; }
    const std::optional<Morceau> &enCours() const { return m_enCours; }
    bool estVide() const { return m_finals.empty() && !m_enCours; }

    // The rules behind the verdict, public so that each can be checked alone.
    static QStringList normaliser(const QString &brut);
    static Decoupage decouper(const QString &texte);
    static std::vector<double> tempsMots(qsizetype nombre, qint64 debutMs, qint64 finMs);
    static bool semblables(const QString &a, const QString &b);
    static int distanceEdition(const QString &a, const QString &b);
    static std::vector<Paire> aligner(const std::vector<Mot> &a, const std::vector<Mot> &b);
    static std::optional<qsizetype> chercherSuite(const std::vector<Mot> &a, const std::vector<Mot> &b);
    static std::vector<std::vector<Paire>> blocs(const std::vector<Paire> &paires);
    static bool tempsCoherents(const std::vector<Paire> &paires, const std::vector<double> &tempsProches,
                               const std::vector<double> &tempsLoin, qint64 toleranceMs);
    static QString recomposer(const QStringList &bruts);

    /// The filler words, never content words.
    static bool estHesitation(const QString &norme);
    /// The words of short replies, never treated as echo on their own.
    static bool estReponseCourte(const QString &norme);

    /// How far apart the far-side finals are kept, from the newest final end.
    static constexpr qint64 horizonMs = 15000;
    /// How far before or after a segment a far piece may lie to be compared.
    static constexpr qint64 fenetreMs = 4000;

private:
    std::vector<Morceau> m_finals;
    std::optional<Morceau> m_enCours;
};
