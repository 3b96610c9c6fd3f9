#pragma once

// The layers of the glossy send button: a blue (or grey, when it cannot send)
// capsule, a pale rim, and a core with a radial glow from below and a gloss
// along its top.

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class PeintureEnvoiVerre : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool allume MEMBER m_allume NOTIFY changee)

public:
    explicit PeintureEnvoiVerre(QQuickItem *parent = nullptr);
    void paint(QPainter *peintre) override;

Q_SIGNALS:
    void changee();

private:
    bool m_allume = false;
};
