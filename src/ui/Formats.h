#pragma once

// The text formatters and the French typography, published to the views as the
// QML singleton `Formats`. Every answer comes from the free functions of
// Formateurs.h, FormatDate.h and Typographie.h.

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class Formats : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// True when the interface is English.
    Q_PROPERTY(bool anglais READ anglais CONSTANT)

public:
    static Formats *partage();
    static Formats *create(QQmlEngine *, QJSEngine *);

    bool anglais() const;

    /// `montant` may be null or undefined (no amount).
    Q_INVOKABLE QString formaterMontant(const QVariant &montant) const;
    Q_INVOKABLE QString formaterNombre(double valeur) const;
    Q_INVOKABLE QString formaterPourcentage(double valeur) const;
    Q_INVOKABLE QString formaterDureeLisible(double secondes) const;
    Q_INVOKABLE QString formaterChrono(double secondes) const;
    Q_INVOKABLE QString deuxChiffres(qint64 n) const;
    Q_INVOKABLE QString formaterDateRelative(const QString &texte) const;
    Q_INVOKABLE QString formaterDate(const QDateTime &date, int style, bool heure = true) const;
    Q_INVOKABLE QString calculerInitiales(const QString &nom) const;
    Q_INVOKABLE QString ajouterEspacesInsecables(const QString &texte) const;
    /// "English" for "en", "Français" for any other code.
    Q_INVOKABLE QString nomLangue(const QString &code) const;

private:
    explicit Formats(QObject *parent = nullptr) : QObject(parent) {}
};
