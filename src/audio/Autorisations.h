#pragma once

// What the call needs before it starts. Linux asks no capture permission: the
// microphone and the computer's sound always count as granted (a missing
// device is the capture's own error, shown where the call starts), so the
// banner only ever shows a capture error that was about a permission. The pure decisions (readiness,
// banner rows, status chips) keep every state, so the views stay the same.

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

enum class AutorisationMicro { NonDeterminee, Restreinte, Refusee, Autorisee };
enum class EtatEcran { Autorise, ARelancer, Manquant };

/// Tones of the status chips, as the design system's chips take them.
enum class TonAutorisation { Vert, Ambre, Rouge };

struct AutorisationsPreVol
{
    enum class GenreAction { Ouvrir, DemanderMicro, Relancer };
    struct Action
    {
        GenreAction genre = GenreAction::Ouvrir;
        QString ancre; ///< the settings anchor of `Ouvrir`
        bool operator==(const Action &) const = default;
    };
    struct Ligne
    {
        QString icone, titre, texte;
        bool operator==(const Ligne &) const = default;
    };
    struct Bouton
    {
        QString libelle;
        Action action;
        bool operator==(const Bouton &) const = default;
    };
    struct Puce
    {
        QString texte;
        TonAutorisation ton;
        QString symbole;
        bool operator==(const Puce &) const = default;
    };

    QList<Ligne> lignes;
    QList<Bouton> boutons;
    bool relancer = false;
    QString bloquant;
    bool operator==(const AutorisationsPreVol &) const = default;

    static std::optional<AutorisationsPreVol> construire(const QString &source, AutorisationMicro micro, EtatEcran ecran,
                                                         bool filmer, const QString &derniereErreur);
    static QList<Puce> resumerEtats(const QString &source, AutorisationMicro micro, EtatEcran ecran);
};

/// The permissions a screen observes before a call.
class LectureAutorisations : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool lu READ lu NOTIFY changement)
public:
    using QObject::QObject;

    AutorisationMicro micro() const { return m_micro; }
    EtatEcran ecran() const { return m_ecran; }
    bool lu() const { return m_lu; }
    void rafraichir();
    Q_INVOKABLE bool estPretPour(const QString &source) const;

Q_SIGNALS:
    void changement();

private:
    AutorisationMicro m_micro = AutorisationMicro::NonDeterminee;
    EtatEcran m_ecran = EtatEcran::Autorise;
    bool m_lu = false;
};
