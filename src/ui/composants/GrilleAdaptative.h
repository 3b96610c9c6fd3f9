#pragma once

// A grid whose column count follows its width: as many columns as fit with
// tiles at least `largeurMinTuile` wide, rows evened out (5 tiles that fit 4
// per row go 3 + 2), each row as tall as its tallest tile. It lays out its
// visible children in order.

#include <QList>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <functional>

class GrilleAdaptative : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal largeurMinTuile READ largeurMinTuile WRITE setLargeurMinTuile NOTIFY disposition)
    Q_PROPERTY(qreal espacement READ espacement WRITE setEspacement NOTIFY disposition)
    Q_PROPERTY(int colonnes READ colonnesActuelles NOTIFY disposee)

public:
    explicit GrilleAdaptative(QQuickItem *parent = nullptr);

    /// Columns for `n` tiles across `largeur`.
    static int colonnes(int n, qreal largeur, qreal largeurMin, qreal espacement);
    /// Width of a tile among `colonnes` across `largeur`.
    static qreal largeurTuile(qreal largeur, qreal espacement, int colonnes);
    /// Where each tile goes, given its height at a proposed width, and the
    /// grid's height (returned through `hauteurTotale`).
    static QList<QRectF> placer(int n, qreal largeur, qreal largeurMin, qreal espacement,
                                const std::function<qreal(int indice, qreal largeur)> &hauteur,
                                qreal *hauteurTotale = nullptr);

    qreal largeurMinTuile() const { return m_largeurMin; }
    void setLargeurMinTuile(qreal l);
    qreal espacement() const { return m_espacement; }
    void setEspacement(qreal e);
    int colonnesActuelles() const { return m_colonnes; }

Q_SIGNALS:
    void disposition();
    void disposee();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &nouvelle, const QRectF &ancienne) override;

private:
    void suivre(QQuickItem *enfant);

    qreal m_largeurMin = 200;
    qreal m_espacement = 12;
    int m_colonnes = 1;
    bool m_enPlacement = false;
};

/// The labels of the optional columns of a table that fit its width: the
/// first remaining column is dropped while the columns and the two further
/// lengths exceed `disponible`.
QStringList libellesQuiTiennent(const QList<QPair<QString, qreal>> &colonnes, qreal disponible, qreal autre1,
                                qreal autre2);
