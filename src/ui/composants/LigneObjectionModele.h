#pragma once

// What an objection row shows, computed from its fields: the quoted objection,
// its family, how it was handled, the answer and the success of that answer.
// The row itself (LigneObjection.qml) only lays these out.

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace DensiteObjetNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(DensiteObjet)
/// Rows placed inside a caller's card, or stand-alone rows that show more.
enum DensiteObjet { Compacte, Detaillee };
Q_ENUM_NS(DensiteObjet)
} // namespace DensiteObjetNs
using DensiteObjet = DensiteObjetNs::DensiteObjet;

/// The label and colour of a handling value; `point` tells a verdict (drawn
/// with a dot) from an objection only spotted live.
struct TraitementObjection
{
    QString libelle;
    QColor couleur;
    bool point = false;
};

class LigneObjectionModele : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString libelle MEMBER m_libelle NOTIFY change)
    Q_PROPERTY(QString categorie MEMBER m_categorie NOTIFY change)
    /// A text, or undefined for no handling.
    Q_PROPERTY(QVariant traitement MEMBER m_traitement NOTIFY change)
    Q_PROPERTY(QString reponse MEMBER m_reponse NOTIFY change)
    /// A fraction (1 is 100 %), or undefined.
    Q_PROPERTY(QVariant reussite MEMBER m_reussite NOTIFY change)
    Q_PROPERTY(bool travailler MEMBER m_travailler NOTIFY change)
    Q_PROPERTY(int densite MEMBER m_densite NOTIFY change)

    Q_PROPERTY(QString texteCite READ texteCite NOTIFY change)
    Q_PROPERTY(QString famille READ famille NOTIFY change)
    Q_PROPERTY(bool avecPuces READ avecPuces NOTIFY change)
    Q_PROPERTY(bool avecTraitement READ avecTraitement NOTIFY change)
    Q_PROPERTY(QString libelleTraitement READ libelleTraitement NOTIFY change)
    Q_PROPERTY(QColor couleurTraitement READ couleurTraitement NOTIFY change)
    Q_PROPERTY(bool pointTraitement READ pointTraitement NOTIFY change)
    Q_PROPERTY(QString reponseNette READ reponseNette NOTIFY change)
    Q_PROPERTY(bool avecReussite READ avecReussite NOTIFY change)
    Q_PROPERTY(double valeurBarre READ valeurBarre NOTIFY change)
    Q_PROPERTY(QColor couleurReussite READ couleurReussite NOTIFY change)
    Q_PROPERTY(QString texteReussite READ texteReussite NOTIFY change)

public:
    using QObject::QObject;

    static QString citer(const QString &libelle);
    static TraitementObjection traitementDe(const QString &valeur);
    /// 0 to 100, the colour by the unrounded rate, and the rounded number.
    static double valeurBarreDe(double taux);
    static QColor couleurReussiteDe(double taux);
    static qint64 pourcentageArrondi(double taux);

    QString texteCite() const { return citer(m_libelle); }
    QString famille() const;
    bool avecPuces() const;
    bool avecTraitement() const { return m_traitement.isValid() && !m_traitement.isNull(); }
    QString libelleTraitement() const;
    QColor couleurTraitement() const;
    bool pointTraitement() const;
    QString reponseNette() const { return m_reponse.trimmed(); }
    bool avecReussite() const;
    double valeurBarre() const;
    QColor couleurReussite() const;
    QString texteReussite() const;

    /// "Travailler": the ecosystem page opens on this objection.
    Q_INVOKABLE void ouvrirDansEcosysteme() const;

Q_SIGNALS:
    void change();

private:
    QString m_libelle;
    QString m_categorie;
    QVariant m_traitement;
    QString m_reponse;
    QVariant m_reussite;
    bool m_travailler = false;
    int m_densite = DensiteObjet::Compacte;
};
