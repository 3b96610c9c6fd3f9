#pragma once

// The states of the button that starts an AI generation: at rest, running
// (while its caller's flag is up), and done (green with a check mark for 2.2 s
// after a run that succeeded). A frozen state, when given, is shown whatever
// happens. The view plays the animations this object announces.

#include "toasts/Planificateur.h"

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace EtatGenerationNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(EtatGeneration)
enum EtatGeneration { Aucun = -1, Repos, EnCours, Fait };
Q_ENUM_NS(EtatGeneration)
} // namespace EtatGenerationNs
using EtatGeneration = EtatGenerationNs::EtatGeneration;

class EtatBoutonGeneration : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The caller's running flag.
    Q_PROPERTY(bool enCours READ enCours WRITE setEnCours NOTIFY change)
    /// `EtatGeneration.Aucun`, or the state to show whatever happens.
    Q_PROPERTY(int etatFige READ etatFige WRITE setEtatFige NOTIFY change)
    /// Asked when a run ends: a function returning whether it succeeded, or a boolean.
    Q_PROPERTY(QJSValue reussi READ reussi WRITE setReussi NOTIFY change)
    Q_PROPERTY(bool reduire MEMBER m_reduire NOTIFY change)
    Q_PROPERTY(int etatAffiche READ etatAffiche NOTIFY change)
    Q_PROPERTY(bool fait READ fait NOTIFY change)

public:
    explicit EtatBoutonGeneration(QObject *parent = nullptr);

    void definirPlanificateur(Planificateur &p) { m_planificateur = &p; }
    void definirReussi(std::function<bool()> f) { m_reussiCpp = std::move(f); }

    bool enCours() const { return m_enCours; }
    void setEnCours(bool v);
    int etatFige() const { return m_etatFige; }
    void setEtatFige(int e);
    QJSValue reussi() const { return m_reussi; }
    void setReussi(const QJSValue &r);
    int etatAffiche() const;
    bool fait() const { return m_fait; }

    /// A click: true (and `declenche`) only at rest; running and done ignore it.
    Q_INVOKABLE bool cliquer();
    /// What the button does when it appears: 0 nothing, 1 play the success
    /// once (frozen done, asked to play, motion allowed), 2 show the finished mark.
    Q_INVOKABLE int apparition(bool jouerALApparition) const;

Q_SIGNALS:
    void change();
    void declenche();
    /// A run succeeded: the view draws the check, pops and sends the ring.
    void succes();
    /// 2.2 s after a success: back to rest (animated unless motion is reduced).
    void finSucces();

private:
    bool estReussi() const;

    Planificateur *m_planificateur = &Planificateur::systeme();
    bool m_enCours = false;
    int m_etatFige = EtatGeneration::Aucun;
    QJSValue m_reussi;
    std::function<bool()> m_reussiCpp;
    bool m_reduire = false;
    bool m_fait = false;
};
