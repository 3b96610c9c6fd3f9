#pragma once

// A round flag drawn in code: French (three vertical bands) or British ("en"),
// with a gloss from the top, a thin inner ring and a white outer ring. The item
// is the flag's diameter plus 2 points of ring on every side.

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class PeintureDrapeau : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// "en" draws the British flag, any other text the French one.
    Q_PROPERTY(QString langue MEMBER m_langue NOTIFY changee)

public:
    explicit PeintureDrapeau(QQuickItem *parent = nullptr);
    void paint(QPainter *peintre) override;
    /// The flag of `langue` at diameter `taille`, ring included (for tests and `paint`).
    static void dessiner(QPainter *peintre, const QString &langue, qreal taille);

Q_SIGNALS:
    void changee();

private:
    QString m_langue;
};
