#pragma once

// What the score views show of a score out of 100: the band colours of the
// badge (green from 75, amber from 55, red below, grey while pending), the
// ring's thickness and fraction, the figures and the help text. Also the fill
// widths of the score bar and of the level meter.

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ModeleScore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The score, or null/undefined while it is not computed yet.
    Q_PROPERTY(QVariant score READ scoreVariant WRITE setScore NOTIFY change)
    /// Diameter of the badge or ring.
    Q_PROPERTY(qreal taille MEMBER m_taille NOTIFY change)
    /// Ring thickness; null/undefined computes it from the diameter.
    Q_PROPERTY(QVariant epaisseur MEMBER m_epaisseur NOTIFY change)

    Q_PROPERTY(bool present READ present NOTIFY change)
    Q_PROPERTY(QString texte READ texte NOTIFY change)
    Q_PROPERTY(QColor couleurTexte READ couleurTexte NOTIFY change)
    Q_PROPERTY(QColor couleurDisque READ couleurDisque NOTIFY change)
    Q_PROPERTY(QColor couleurContour READ couleurContour NOTIFY change)
    Q_PROPERTY(QColor couleurArc READ couleurArc NOTIFY change)
    Q_PROPERTY(qreal fraction READ fraction NOTIFY change)
    Q_PROPERTY(qreal epaisseurAnneau READ epaisseurAnneau NOTIFY change)
    Q_PROPERTY(qreal tailleChiffresPastille READ tailleChiffresPastille NOTIFY change)
    Q_PROPERTY(qreal tailleChiffresAnneau READ tailleChiffresAnneau NOTIFY change)
    /// "/100" under the ring's figure, from a diameter of 88.
    Q_PROPERTY(bool afficheSur100 READ afficheSur100 NOTIFY change)
    Q_PROPERTY(QString sur100 READ sur100 CONSTANT)
    Q_PROPERTY(QString aide READ aide NOTIFY change)

public:
    using QObject::QObject;

    QVariant scoreVariant() const;
    void setScore(const QVariant &s);
    void definirScore(std::optional<int> s);

    bool present() const { return m_score.has_value(); }
    QString texte() const;
    QColor couleurTexte() const;
    QColor couleurDisque() const;
    QColor couleurContour() const;
    QColor couleurArc() const;
    qreal fraction() const;
    qreal epaisseurAnneau() const;
    qreal tailleChiffresPastille() const { return std::max(10.0, 0.37 * m_taille); }
    qreal tailleChiffresAnneau() const { return (present() ? 0.30 : 0.24) * m_taille; }
    bool afficheSur100() const { return present() && m_taille >= 88; }
    QString sur100() const;
    QString aide() const;

    /// Width of a score bar's fill: at least its height for any positive value.
    Q_INVOKABLE static qreal largeurBarre(double valeur, qreal largeur, qreal hauteur);
    /// Width of a level meter's fill, with no minimum.
    Q_INVOKABLE static qreal largeurVumetre(double niveau, qreal largeur);

Q_SIGNALS:
    void change();

private:
    std::optional<int> m_score;
    qreal m_taille = 40;
    QVariant m_epaisseur;
};
