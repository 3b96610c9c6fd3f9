#pragma once

// What a qualification criterion row shows for its state: obtained with the
// value learnt, out of play with a reason, or still to obtain with the
// question to ask. LigneCritere.qml lays these out.

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace EtatCritereNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(EtatCritere)
enum EtatCritere { Obtenu, Hors, AObtenir };
Q_ENUM_NS(EtatCritere)
} // namespace EtatCritereNs
using EtatCritere = EtatCritereNs::EtatCritere;

class LigneCritereModele : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int etat MEMBER m_etat NOTIFY change)
    /// The value learnt (obtained) or the reason (out of play).
    Q_PROPERTY(QString texteEtat MEMBER m_texteEtat NOTIFY change)
    Q_PROPERTY(QString question MEMBER m_question NOTIFY change)
    Q_PROPERTY(QString pourquoi MEMBER m_pourquoi NOTIFY change)
    Q_PROPERTY(int densite MEMBER m_densite NOTIFY change)

    Q_PROPERTY(QString ligneEtat READ ligneEtat NOTIFY change)
    Q_PROPERTY(QColor couleurEtat READ couleurEtat NOTIFY change)
    Q_PROPERTY(qreal tailleEtat READ tailleEtat NOTIFY change)
    /// 0 for no limit.
    Q_PROPERTY(int lignesEtat READ lignesEtat NOTIFY change)
    Q_PROPERTY(QColor couleurNom READ couleurNom NOTIFY change)
    Q_PROPERTY(qreal opacite READ opacite NOTIFY change)
    Q_PROPERTY(QString questionNette READ questionNette NOTIFY change)
    Q_PROPERTY(bool avecPourquoi READ avecPourquoi NOTIFY change)
    Q_PROPERTY(bool coche READ coche NOTIFY change)

public:
    using QObject::QObject;

    static QString ligneEtatDe(EtatCritere etat, const QString &texte);

    QString ligneEtat() const { return ligneEtatDe(EtatCritere(m_etat), m_texteEtat); }
    QColor couleurEtat() const;
    qreal tailleEtat() const { return m_etat == EtatCritere::Hors ? 12 : 12.5; }
    int lignesEtat() const;
    QColor couleurNom() const;
    qreal opacite() const { return m_etat == EtatCritere::Hors ? 0.75 : 1; }
    QString questionNette() const;
    bool avecPourquoi() const;
    bool coche() const { return m_etat == EtatCritere::Obtenu; }

Q_SIGNALS:
    void change();

private:
    int m_etat = EtatCritere::AObtenir;
    QString m_texteEtat;
    QString m_question;
    QString m_pourquoi;
    int m_densite = 0;
};
