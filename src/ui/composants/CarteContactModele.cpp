#include "ui/composants/CarteContactModele.h"

#include "ui/composants/LiensComposants.h"

#include <QCoreApplication>

QString CarteContactModele::nommerProspect(const Contact &c)
{
    QStringList noms;
    if (!c.prenom.isEmpty())
        noms << c.prenom;
    if (!c.nom.isEmpty())
        noms << c.nom;
    if (!noms.isEmpty())
        return noms.join(QLatin1Char(' '));
    if (!c.societe.isEmpty())
        return c.societe;
    if (!c.email.isEmpty())
        return c.email;
    return QCoreApplication::translate("CarteContact", "Prospect sans nom");
}

QString CarteContactModele::nomAffiche(const std::optional<Contact> &c, const QString &nomSecours)
{
    if (c)
        return nommerProspect(*c);
    return nomSecours.isEmpty() ? QCoreApplication::translate("CarteContact", "Contact inconnu") : nomSecours;
}

QString CarteContactModele::sousTitreDe(const std::optional<Contact> &c, DensiteContact densite,
                                        const std::optional<QString> &sousTitre)
{
    if (sousTitre)
        return *sousTitre;
    if (!c)
        return {};
    // Not trimmed: a text of spaces is a text.
    const QStringList ordre = densite == DensiteContact::Detaillee ? QStringList{c->poste, c->societe}
                                                                     : QStringList{c->societe, c->poste};
    QStringList parts;
    for (const QString &t : ordre)
        if (!t.isEmpty())
            parts << t;
    return parts.join(QStringLiteral(" · "));
}

void CarteContactModele::setContact(std::optional<Contact> c)
{
    if (c == m_contact)
        return;
    m_contact = std::move(c);
    Q_EMIT change();
}

QVariant CarteContactModele::contactVariant() const
{
    if (!m_contact)
        return {};
    const Contact &c = *m_contact;
    return QVariantMap{{"id", c.id},       {"prenom", c.prenom}, {"nom", c.nom},
                       {"poste", c.poste}, {"societe", c.societe}, {"email", c.email},
                       {"etape", c.etape}, {"test", c.test.value_or(false)},
                       {"betaTesteur", c.betaTesteur.value_or(false)}};
}

void CarteContactModele::setContactVariant(const QVariant &v)
{
    if (!v.isValid() || v.isNull() || !v.canConvert<QVariantMap>()) {
        setContact(std::nullopt);
        return;
    }
    const QVariantMap m = v.toMap();
    Contact c;
    c.id = m.value("id").toString();
    c.prenom = m.value("prenom").toString();
    c.nom = m.value("nom").toString();
    c.poste = m.value("poste").toString();
    c.societe = m.value("societe").toString();
    c.email = m.value("email").toString();
    c.etape = m.value("etape", c.etape).toString();
    if (m.contains("test"))
        c.test = m.value("test").toBool();
    if (m.contains("betaTesteur"))
        c.betaTesteur = m.value("betaTesteur").toBool();
    setContact(c);
}

QString CarteContactModele::nomAvatar() const
{
    if (!m_contact)
        return {};
    const Contact &c = *m_contact;
    QStringList noms;
    if (!c.prenom.isEmpty())
        noms << c.prenom;
    if (!c.nom.isEmpty())
        noms << c.nom;
    if (!noms.isEmpty())
        return noms.join(QLatin1Char(' '));
    return !c.societe.isEmpty() ? c.societe : c.email;
}

QString CarteContactModele::sousTitreAffiche() const
{
    const std::optional<QString> donne =
        m_sousTitre.isValid() && !m_sousTitre.isNull() ? std::optional<QString>(m_sousTitre.toString()) : std::nullopt;
    return sousTitreDe(m_contact, DensiteContact(m_densite), donne);
}

bool CarteContactModele::puceBeta() const
{
    if (!m_contact || !m_contact->betaTesteur.value_or(false))
        return false;
    const LiensComposants &l = LiensComposants::partages();
    return l.compteConnecte && l.compteConnecte() && l.compteAdministrateur && l.compteAdministrateur();
}

QString CarteContactModele::etapePuce() const
{
    return libelleEtapePuce().isEmpty() ? QString() : m_contact->etape;
}

QString CarteContactModele::libelleEtapePuce() const
{
    if (!m_contact || !m_avecEtape)
        return {};
    const auto &libelle = LiensComposants::partages().libelleEtape;
    return libelle ? libelle(m_contact->etape).value_or(QString()) : QString();
}

qreal CarteContactModele::tailleAvatar() const
{
    static const qreal t[] = {24, 34, 56};
    return t[std::clamp(m_densite, 0, 2)];
}

qreal CarteContactModele::tailleSymbole() const
{
    static const qreal t[] = {13.2, 18.7, 30.8};
    return t[std::clamp(m_densite, 0, 2)];
}

qreal CarteContactModele::tailleNom() const
{
    static const qreal t[] = {13.5, 14, 22};
    return t[std::clamp(m_densite, 0, 2)];
}

void CarteContactModele::ouvrirFiche() const
{
    if (!m_contact)
        return;
    if (const auto &f = LiensComposants::partages().ouvrirContact)
        f(m_contact->id);
}
