#pragma once

// The tone of a chip and the colours it gives: the ink and background of a
// pipeline step's tint, a caller's own pair, or one of the five named tones.

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <utility>

namespace TonPuceNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(TonPuce)
enum TonPuce { Etape, Personnalise, Bleu, Vert, Ambre, Rouge, Gris };
Q_ENUM_NS(TonPuce)
} // namespace TonPuceNs
using TonPuce = TonPuceNs::TonPuce;

/// (text colour, fill colour) of a tone; `cleEtape` serves `Etape`, `texte` and
/// `fond` serve `Personnalise`.
std::pair<QColor, QColor> couleursTon(TonPuce ton, const QString &cleEtape = {},
                                      const QColor &texte = {}, const QColor &fond = {});

/// The colours of one chip, for the views.
class ModelePuce : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int ton MEMBER m_ton NOTIFY change)
    Q_PROPERTY(QString cleEtape MEMBER m_cleEtape NOTIFY change)
    Q_PROPERTY(QColor texte MEMBER m_texte NOTIFY change)
    Q_PROPERTY(QColor fond MEMBER m_fond NOTIFY change)
    Q_PROPERTY(QColor couleurTexte READ couleurTexte NOTIFY change)
    Q_PROPERTY(QColor couleurFond READ couleurFond NOTIFY change)

public:
    using QObject::QObject;
    QColor couleurTexte() const;
    QColor couleurFond() const;

Q_SIGNALS:
    void change();

private:
    int m_ton = TonPuce::Gris;
    QString m_cleEtape;
    QColor m_texte;
    QColor m_fond;
};
