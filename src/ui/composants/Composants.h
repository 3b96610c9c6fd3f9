#pragma once

// The small rules of the form controls, for their views: the title a closed
// choice menu shows, the arrangement a tab bar takes, the sizing text of a
// growing text area, the edits of a list editor and the state of a stepper's
// steps. Option lists are JavaScript arrays of { valeur, titre }.

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class Composants : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Disposition { Large, Serree, Defilante };
    Q_ENUM(Disposition)
    enum EtatEtape { Actuelle, Faite, AVenir };
    Q_ENUM(EtatEtape)

    static Composants *create(QQmlEngine *, QJSEngine *);

    /// Whether an option's value is the selection.
    Q_INVOKABLE static bool memeValeur(const QVariant &a, const QVariant &b);
    /// The title of the first option whose value is the selection, else "Choisir".
    Q_INVOKABLE static QString titreMenu(const QVariantList &options, const QVariant &selection);
    /// Roomy tabs when they fit, else tight tabs, else a scrolling row.
    Q_INVOKABLE static int dispositionOnglets(qreal largeurLarge, qreal largeurSerree, qreal offerte);
    /// The count badge of a tab: its count when above 0, else 0 (no badge).
    Q_INVOKABLE static int compteOnglet(const QVariantMap &compteurs, const QVariant &valeur);
    /// The invisible text that sizes a growing text area: one line taller
    /// than the text, else the placeholder, else a space.
    Q_INVOKABLE static QString texteMesure(const QString &texte, const QString &placeholder);
    /// The largest height of a growing text area; a maximum below 0 is none.
    Q_INVOKABLE static qreal hauteurMaxZone(qreal hauteurMin, qreal hauteurMax);
    /// Under a field: the error when not empty, else the help.
    Q_INVOKABLE static QString texteSousChamp(const QString &aide, const QString &erreur);
    /// Entries of a list editor, by position.
    Q_INVOKABLE static QString lireEntree(const QStringList &elements, int i);
    Q_INVOKABLE static QStringList ecrireEntree(const QStringList &elements, int i, const QString &texte);
    Q_INVOKABLE static QStringList retirerEntree(const QStringList &elements, int i);
    Q_INVOKABLE static QStringList ajouterEntree(const QStringList &elements);
    /// The state of step `i` when `actuelle` is the current one.
    Q_INVOKABLE static int etatEtape(int i, int actuelle);

private:
    Composants() = default;
};
