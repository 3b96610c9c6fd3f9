#pragma once

// The header of a card: a title line, a subtitle under it and a row of
// actions. The actions stay on the title line when the title fits beside them
// and move under the texts, 12 points lower, when it does not. The item lays
// out its three children in this order: title line, subtitle, actions.

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// The measure of a header for one width.
struct MesureEnTete
{
    bool enLigne = true;       ///< the actions stay on the title line
    qreal largeurTextes = 0;   ///< width given to the title and the subtitle
    QSizeF titre;
    QSizeF sousTitre;
    QSizeF actions;
};

/// Where the three parts go (top-left corners) and the header's height.
struct PlacementEnTete
{
    QPointF titre;
    QPointF sousTitre;
    QPointF actions;
};

class EnTeteCarteLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal espacement READ espacement WRITE setEspacement NOTIFY espacementChange)
    /// Whether the actions are on the title line at the current width.
    Q_PROPERTY(bool actionsEnLigne READ actionsEnLigne NOTIFY disposee)

public:
    /// Ideal size of a part, and its height for a proposed width.
    using Hauteur = std::function<qreal(qreal largeur)>;

    explicit EnTeteCarteLayout(QQuickItem *parent = nullptr);

    static MesureEnTete mesurer(qreal largeur, qreal espacement, qreal largeurTitreIdeale,
                                QSizeF actionsIdeales, const Hauteur &hauteurTitre,
                                const Hauteur &hauteurSousTitre, const Hauteur &largeurTitre = {},
                                const Hauteur &largeurSousTitre = {});
    /// The height the header claims; a header proposed no width answers 600 wide.
    static qreal hauteur(const MesureEnTete &m);
    static PlacementEnTete placer(const QRectF &bornes, const MesureEnTete &m);

    qreal espacement() const { return m_espacement; }
    void setEspacement(qreal e);
    bool actionsEnLigne() const { return m_enLigne; }

Q_SIGNALS:
    void espacementChange();
    void disposee();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &nouvelle, const QRectF &ancienne) override;

private:
    qreal m_espacement = 12;
    bool m_enLigne = true;
};
