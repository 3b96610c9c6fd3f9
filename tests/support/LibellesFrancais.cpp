#include "support/LibellesFrancais.h"

#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace kvtest {

const QSet<QString> &sourcesFrancaises()
{
    static const QSet<QString> sources = [] {
        QSet<QString> s;
        QFile f(QStringLiteral(KV_FICHIER_TS));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("Fichier des libellés anglais introuvable : %s", KV_FICHIER_TS);
        QXmlStreamReader xml(&f);
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")
                     && xml.attributes().value(QLatin1String("numerus")).isEmpty()) {
                const QString anglais = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (anglais.trimmed() != source.trimmed() && source.trimmed().size() > 1)
                    s.insert(source.trimmed());
            }
        }
        return s;
    }();
    return sources;
}

bool paraitFrancais(const QString &texte)
{
    static const QRegularExpression lettres(QStringLiteral("[éèêëàâçùûôîïœÉÈÀÇ«»]"));
    const QString t = texte.trimmed();
    return sourcesFrancaises().contains(t) || t.contains(lettres);
}

namespace {

bool visible(QQuickItem *item)
{
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() == 0 || (i != item && i->parentItem() && (i->width() <= 0 || i->height() <= 0)))
            return false;
    return true;
}

void parcourir(QQuickItem *item, const std::function<bool(const QString &)> &donnees, QStringList &trouves)
{
    if (!visible(item))
        return;
    for (const char *propriete : {"text", "title", "placeholderText"}) {
        const QVariant v = item->property(propriete);
        if (v.typeId() != QMetaType::QString)
            continue;
        const QString texte = v.toString();
        if (!texte.isEmpty() && paraitFrancais(texte) && !(donnees && donnees(texte)) && !trouves.contains(texte))
            trouves << texte;
    }
    for (QQuickItem *enfant : item->childItems())
        parcourir(enfant, donnees, trouves);
}

} // namespace

QStringList textesFrancaisVisibles(QQuickItem *racine, const std::function<bool(const QString &)> &donnees)
{
    QStringList trouves;
    if (racine)
        parcourir(racine, donnees, trouves);
    return trouves;
}

} // namespace kvtest
