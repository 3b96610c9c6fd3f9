#include "cloud/porte/ServicesPorte.h"

#include "ground/Preferences.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>

namespace {
QPointer<ServicesPorte> &instance()
{
    static QPointer<ServicesPorte> i;
    return i;
}
std::function<ServicesPorte *()> &fournisseur()
{
    static std::function<ServicesPorte *()> f;
    return f;
}
} // namespace

ServicesPorte::ServicesPorte(ComptePorte &compte, Preferences &preferences, Toasts &toasts,
                             Planificateur &planificateur, Voisins voisins, QObject *parent)
    : QObject(parent), m_compte(compte), m_preferences(preferences), m_toasts(toasts),
      m_planificateur(planificateur), m_voisins(std::move(voisins))
{
    connect(&m_compte, &ComptePorte::change, this, &ServicesPorte::connexionChange);
}

bool ServicesPorte::connecte() const
{
    return m_compte.emailCourant().has_value();
}

ServicesPorte::~ServicesPorte()
{
    if (instance() == this)
        instance() = nullptr;
}

ServicesPorte *ServicesPorte::partage()
{
    if (!instance() && fournisseur())
        instance() = fournisseur()();
    return instance();
}

void ServicesPorte::definirFournisseur(std::function<ServicesPorte *()> f)
{
    fournisseur() = std::move(f);
}

void ServicesPorte::definirPartage(ServicesPorte *services)
{
    instance() = services;
}

ServicesPorte *ServicesPorte::create(QQmlEngine *, QJSEngine *)
{
    ServicesPorte *s = partage();
    if (s)
        QJSEngine::setObjectOwnership(s, QJSEngine::CppOwnership);
    return s;
}

std::optional<ServicesPorte::ResumeDonneesLocales> ServicesPorte::donneesLocales() const
{
    return m_voisins.donneesLocales ? m_voisins.donneesLocales() : std::nullopt;
}

int ServicesPorte::compterEnregistrements() const
{
    return m_voisins.compterEnregistrements ? m_voisins.compterEnregistrements() : 0;
}

bool ServicesPorte::dejaConnecte() const
{
    return m_preferences.booleen(cleDejaConnecte);
}

void ServicesPorte::marquerDejaConnecte()
{
    m_preferences.definir(cleDejaConnecte, true);
}

std::optional<QString> ServicesPorte::decrireEnregistrementsGardes(int nombre)
{
    if (nombre < 1)
        return std::nullopt;
    if (nombre == 1)
        return QCoreApplication::translate("Porte", "L'enregistrement de votre appel reste sur ce Mac. Il se rattache à son appel quand vous vous reconnectez avec ce compte.");
    return QCoreApplication::translate("Porte", "Les %1 enregistrements de vos appels restent sur ce Mac. Ils se rattachent à leurs appels quand vous vous reconnectez avec ce compte.")
        .arg(nombre);
}

std::optional<QString> ServicesPorte::decrireEnregistrementsSupprimes(int nombre)
{
    if (nombre < 1)
        return std::nullopt;
    if (nombre == 1)
        return QCoreApplication::translate("Porte", "1 enregistrement sera supprimé de ce Mac.");
    return QCoreApplication::translate("Porte", "%1 enregistrements seront supprimés de ce Mac.").arg(nombre);
}
