#pragma once

// The tint set of one pipeline step: a dark ink for text on the step's light
// background, a vivid colour for its markers and bars, and that background.
// Its shades (`nuance`) colour the successive phases drawn in the tint.

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TeinteEtape
{
    Q_GADGET
    QML_VALUE_TYPE(teinteEtape)
    Q_PROPERTY(QColor encre READ encre CONSTANT)
    Q_PROPERTY(QColor vif READ vif CONSTANT)
    Q_PROPERTY(QColor fond READ fond CONSTANT)
    Q_PROPERTY(QString hexEncre READ hexEncre CONSTANT)
    Q_PROPERTY(QString hexFond READ hexFond CONSTANT)
    Q_PROPERTY(quint32 rvbEncre READ rvbEncre CONSTANT)
    Q_PROPERTY(quint32 rvbVif READ rvbVif CONSTANT)

public:
    TeinteEtape() = default;
    constexpr TeinteEtape(quint32 encre, quint32 vif, quint32 fond)
        : m_encre(encre), m_vif(vif), m_fond(fond)
    {
    }

    QColor encre() const;
    QColor vif() const;
    QColor fond() const;
    QString hexEncre() const; ///< "#475569"
    QString hexFond() const;
    quint32 rvbEncre() const { return m_encre; }
    quint32 rvbVif() const { return m_vif; }
    quint32 rvbFond() const { return m_fond; }

    /// The shade of the position-th of `nombre` items, light to dark, as 0xRRGGBB:
    /// the vivid colour 40 % toward white, the vivid colour at the middle, the ink
    /// 25 % toward black. Positions are clamped; fewer than two items give the middle.
    quint32 nuance(int position, int nombre) const;
    /// `nuance` as a colour, for the views.
    Q_INVOKABLE QColor couleurNuance(int position, int nombre) const;
    /// White or the ink of the application, whichever reads on that shade.
    Q_INVOKABLE QColor texteSurNuance(int position, int nombre) const;

    bool operator==(const TeinteEtape &) const = default;

private:
    quint32 m_encre = 0;
    quint32 m_vif = 0;
    quint32 m_fond = 0;
};
