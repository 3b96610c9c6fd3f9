// The address register of the call ("tu" or "vous"), the quick notes filed on
// the contact once the call ended, and the demo script made personal.

#include "call/SessionAppel.h"

#include "call/guidage/TextesAppel.h"
#include "engine/Moteur.h"
#include "engine/RegistreMoteur.h"
#include "ground/DecodageSouple.h"
#include "store/Store.h"

#include <QCoreApplication>
#include <QRegularExpression>

void SessionAppel::actualiserRegistre()
{
    const QString langue = m_config ? m_config->langue : QStringLiteral("fr");
    RegistreMoteur moteur(m_store.moteur());
    const std::optional<RegistreDetecte> detecte =
        m_tr.finals.isEmpty() ? std::nullopt : moteur.detecterRegistre(m_tr.finals, langue);
    bool change = false;
    if (detecte != m_registreDetecte) {
        m_registreDetecte = detecte;
        change = true;
    }
    const std::optional<Contact> contact = contactAppel();
    const std::optional<RegistreContact> memoire = contact ? contact->registre : std::nullopt;
    // With a contact, the choice lives in the contact's memory.
    const std::optional<QString> choix = contact ? std::nullopt : m_registreChoisi;
    const RegistreEffectif effectif = moteur.registreEffectif(memoire, m_registreDetecte, choix, langue);
    if (!(effectif == m_registre)) {
        m_registre = effectif;
        change = true;
    }
    if (change)
        Q_EMIT registreChange();
}

void SessionAppel::choisirRegistre(const std::optional<QString> &registre)
{
    const std::optional<Contact> contact = contactAppel();
    if (!contact) {
        m_registreChoisi = registre == QLatin1String("tu") || registre == QLatin1String("vous") ? registre : std::nullopt;
    } else {
        RegistreMoteur moteur(m_store.moteur());
        m_store.fixerRegistreContact(contact->id,
                                     moteur.choisirRegistre(contact->registre, registre.value_or(QStringLiteral("auto"))));
        // Later AI requests of the call use the new register.
        m_contexte.reset();
    }
    actualiserRegistre();
}

void SessionAppel::enregistrerRegistre(const QString &appelId, const QList<Segment> &segments)
{
    const std::optional<Contact> contact = contactAppel();
    if (!contact || segments.isEmpty())
        return;
    RegistreMoteur moteur(m_store.moteur());
    const std::optional<RegistreDetecte> detecte =
        moteur.detecterRegistre(segments, m_config ? m_config->langue : QStringLiteral("fr"));
    if (!detecte)
        return;
    const std::optional<Appel> appel = m_store.appel(appelId);
    const QString date = appel ? appel->debut : m_maintenant().toUTC().toString(Qt::ISODateWithMs);
    if (const std::optional<RegistreContact> fusion = moteur.fusionnerRegistre(contact->registre, *detecte, date, appelId))
        m_store.fixerRegistreContact(contact->id, fusion);
}

void SessionAppel::ajouterNotesAuContact(const QString &appelId)
{
    QStringList textes;
    for (const NoteAppel &n : std::as_const(m_guidage->notes))
        if (!n.texte.isEmpty())
            textes.append(n.texte);
    if (textes.isEmpty())
        return;
    const std::optional<Contact> contact = contactAppel();
    if (!contact)
        return;
    const std::optional<Appel> appel = m_store.appel(appelId);
    std::optional<QDateTime> date = appel ? dateDepuisTexte(appel->debut) : std::nullopt;
    if (!date)
        date = m_maintenant();
    Interaction i;
    i.contactId = contact->id;
    i.type = QStringLiteral("note");
    i.date = m_store.horodatage();
    i.titre = QCoreApplication::translate("SessionAppel", "Notes de l'appel du ")
              + textesAppel::libellerDateNote(date->toLocalTime().date(), m_maintenant().toLocalTime().date(),
                                              m_store.anglais());
    i.resume = textes.join(QLatin1Char('\n'));
    m_store.ajouterInteraction(i);
    m_store.toucherContact(contact->id);
}

std::optional<ScenarioDemo> SessionAppel::personnaliserScenarioDemo(const std::optional<QString> &contactId) const
{
    std::optional<ScenarioDemo> scenario = m_guide ? std::optional<ScenarioDemo>(m_guide->scenario) : scenarioDemo();
    if (!scenario)
        return std::nullopt;
    auto nettoyer = [](QString t) {
        while (!t.isEmpty() && (t.front() == QLatin1Char(' ') || t.front() == QLatin1Char('\t')))
            t.remove(0, 1);
        while (!t.isEmpty() && (t.back() == QLatin1Char(' ') || t.back() == QLatin1Char('\t')))
            t.chop(1);
        return t;
    };
    const std::optional<Contact> contact = contactId ? m_store.contact(*contactId) : std::nullopt;
    const QString prenomContact = contact ? nettoyer(contact->prenom) : QString();
    const QString prenomVous = nettoyer(m_store.etat().reglages.commercial.prenom);
    const bool remplacerProspect =
        !prenomContact.isEmpty() && contactId.value_or(QString()) != scenario->contactId;
    // The script's own first names are those of its demo workspace: its
    // contact called and its salesperson.
    QString prenomDemo;
    QString prenomCommercialDemo;
    try {
        const Etat demo = m_store.moteur().appelerEnregistrement<Etat>(QStringLiteral("etatDemo"));
        prenomCommercialDemo = demo.reglages.commercial.prenom;
        for (const Contact &c : demo.contacts)
            if (c.id == scenario->contactId)
                prenomDemo = c.prenom;
    } catch (...) {
        return scenario;
    }
    auto remplacer = [](QString texte, const QString &ancien, const QString &nouveau) {
        if (ancien.isEmpty())
            return texte;
        const QRegularExpression mot(QStringLiteral("\\b") + QRegularExpression::escape(ancien) + QStringLiteral("\\b"));
        if (!mot.isValid())
            return texte;
        return texte.replace(mot, nouveau);
    };
    for (TourDemo &t : scenario->tours) {
        if (remplacerProspect)
            t.texte = remplacer(t.texte, prenomDemo, prenomContact);
        if (!prenomVous.isEmpty())
            t.texte = remplacer(t.texte, prenomCommercialDemo, prenomVous);
    }
    return scenario;
}
