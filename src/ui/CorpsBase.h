#pragma once

// The state every button body reads: whether the button is enabled, under the
// pointer, pressed, and whether the system asks for reduced motion. Each body
// derives its look from it and from its style's options; the QML button binds
// these inputs and paints the outputs.

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class CorpsBase : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool actif MEMBER m_actif NOTIFY apparenceChangee)
    Q_PROPERTY(bool survol MEMBER m_survol NOTIFY apparenceChangee)
    Q_PROPERTY(bool appuye MEMBER m_appuye NOTIFY apparenceChangee)
    Q_PROPERTY(bool reduire MEMBER m_reduire NOTIFY apparenceChangee)
    /// Under the pointer and enabled: a disabled button never lights up.
    Q_PROPERTY(bool chaud READ chaud NOTIFY apparenceChangee)

public:
    using QObject::QObject;
    bool chaud() const { return m_survol && m_actif; }

Q_SIGNALS:
    void apparenceChangee();

protected:
    bool m_actif = true;
    bool m_survol = false;
    bool m_appuye = false;
    bool m_reduire = false;
};

/// The clear colour of a layer that is not drawn.
inline QColor couleurTransparente()
{
    return QColor(0, 0, 0, 0);
}
