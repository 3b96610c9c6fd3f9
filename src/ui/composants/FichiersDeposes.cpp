#include "ui/composants/FichiersDeposes.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <memory>

namespace {

/// Runs `f` on the main thread, after the current event.
void plusTard(std::function<void()> f)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f), Qt::QueuedConnection);
}

struct Lecture
{
    QList<ElementDepose> elements;
    qsizetype suivant = 0;
    QList<QUrl> urls;
    std::function<void(QList<QUrl>)> fin;
};

void lireSuivant(std::shared_ptr<Lecture> lecture)
{
    while (lecture->suivant < lecture->elements.size()) {
        const ElementDepose &element = lecture->elements[lecture->suivant++];
        if (!element.fichier || !element.charger)
            continue;
        // The completion may come from another thread and more than once: only
        // its first answer counts, and the reading goes on on the main thread.
        auto repondu = std::make_shared<std::atomic_bool>(false);
        element.charger([lecture, repondu](const QVariant &valeur) {
            if (repondu->exchange(true))
                return;
            const std::optional<QUrl> url = lireURLDeposee(valeur);
            plusTard([lecture, url] {
                if (url)
                    lecture->urls.append(*url);
                lireSuivant(lecture);
            });
        });
        return;
    }
    lecture->fin(lecture->urls);
}

} // namespace

ElementDepose ElementDepose::immediat(bool fichier, const QVariant &valeur)
{
    return {fichier, [valeur](std::function<void(const QVariant &)> fin) { fin(valeur); }};
}

std::optional<QUrl> lireURLDeposee(const QVariant &valeur)
{
    if (!valeur.isValid() || valeur.isNull())
        return std::nullopt;
    switch (valeur.metaType().id()) {
    case QMetaType::QByteArray: {
        const QByteArray donnees = valeur.toByteArray().trimmed();
        if (donnees.isEmpty())
            return std::nullopt;
        const QUrl url = QUrl::fromEncoded(donnees, QUrl::StrictMode);
        if (!url.isValid() || url.isEmpty())
            return std::nullopt;
        return url;
    }
    case QMetaType::QUrl: {
        const QUrl url = valeur.toUrl();
        if (url.isEmpty())
            return std::nullopt;
        return url;
    }
    case QMetaType::QString: {
        const QString texte = valeur.toString().trimmed();
        if (texte.isEmpty())
            return std::nullopt;
        const QUrl url(texte, QUrl::TolerantMode);
        if (!url.isValid() || url.scheme().isEmpty())
            return std::nullopt;
        return url;
    }
    default:
        return std::nullopt;
    }
}

void urlsDeposees(QList<ElementDepose> elements, std::function<void(QList<QUrl>)> fin)
{
    auto lecture = std::make_shared<Lecture>();
    lecture->elements = std::move(elements);
    lecture->fin = std::move(fin);
    plusTard([lecture] { lireSuivant(lecture); });
}

bool accepterFichiersDeposes(const QList<ElementDepose> &elements, bool actif, bool unSeul,
                             std::function<void(QList<QUrl>)> action)
{
    if (!actif || elements.isEmpty())
        return false;
    urlsDeposees(elements, [unSeul, action = std::move(action)](QList<QUrl> urls) {
        if (urls.isEmpty() || !action)
            return;
        if (unSeul)
            urls = {urls.first()};
        action(urls);
    });
    return true;
}
