#pragma once

// A built-in call-flow template: ready-made stages for some call types. The
// table comes from the rules script's reference data; the application relies
// only on the template ids "simple" and "spin". "maison" (the user's own flow)
// and "conserve" (a flow kept from the method's cycle) are not templates.

#include "model/method/DerouleAppel.h"
#include "ground/JSONValeur.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

struct ModeleDeroule
{
    QString id;
    QString label;
    QString description;
    QString pourQui;
    bool conseille = false;
    QMap<QString, QList<EtapeFramework>> types;

    /// One element of the reference data's "MODELES_DEROULE"; nothing unless
    /// it is an object with a non-empty text "id".
    static std::optional<ModeleDeroule> depuisValeur(const JSONValeur &v);
    bool operator==(const ModeleDeroule &) const = default;

    static std::optional<ModeleDeroule> modele(const QString &id);
    static QString libelle(const QString &id);
    static QString descriptionDe(const QString &id);
    /// The call types of `TypeAppel.typesPourMethode` the template covers.
    static QStringList typesAppel(const QString &id);
    /// "simple" first, then the other templates that cover the call type.
    static QStringList idsPourType(const QString &typeAppel);
    /// Every template of the table except "simple".
    static QStringList idsProposes();
    /// The flow a template gives for a call type, with the "simple" template
    /// and then a one-stage flow as fallbacks; never fails.
    static DerouleAppel deroule(const QString &modele, const QString &typeAppel);
    /// One flow per call type of `TypeAppel.typesPourMethode`.
    static QList<DerouleAppel> deroules(const QString &modele);

    /// The label and summary of a call-flow choice of the cycle page.
    static QString libelleChoix(const QString &choix);
    static QString resumeChoix(const QString &choix);
};
