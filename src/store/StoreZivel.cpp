// The assistant's memory (the workspace's and each offer's) and its conversations.

#include "store/Store.h"

#include "ground/Graphemes.h"
#include "store/ParIdentifiant.h"
#include "store/RegleOffres.h"

#include <algorithm>

namespace {

constexpr qsizetype lignesMemoireMax = 30;
constexpr qsizetype conversationsMax = 50;
constexpr qsizetype titreMax = 80;

} // namespace

QStringList Store::memoireZivel(const std::optional<QString> &offre) const
{
    const QString id = m_etat.offreIdExistant(offre);
    return id.isEmpty() ? m_etat.zivelMemoire : m_etat.zivelMemoireOffres.value(id);
}

void Store::enregistrerMemoireZivel(const QStringList &lignes, const std::optional<QString> &offre)
{
    QStringList gardees;
    for (const QString &l : lignes) {
        const QString t = l.trimmed();
        if (!t.isEmpty())
            gardees.append(t);
    }
    if (gardees.size() > lignesMemoireMax)
        gardees = gardees.mid(gardees.size() - lignesMemoireMax);
    const QString id = m_etat.offreIdExistant(offre ? *offre : m_etat.offreCourante());
    if (memoireZivel(id) == gardees)
        return;
    if (id.isEmpty())
        m_etat.zivelMemoire = gardees;
    else if (gardees.isEmpty())
        m_etat.zivelMemoireOffres.remove(id);
    else
        m_etat.zivelMemoireOffres.insert(id, gardees);
    marquerModifie();
}

std::optional<ConversationZivel> Store::conversationZivel(const std::optional<QString> &id) const
{
    if (!id || id->isEmpty())
        return std::nullopt;
    for (const ConversationZivel &c : m_etat.zivelConversations) {
        if (c.id == *id)
            return c;
    }
    return std::nullopt;
}

ConversationZivel Store::enregistrerConversationZivel(ConversationZivel conversation)
{
    parIdentifiant::dater(conversation, QStringLiteral("cz"), horodatage());
    QList<ConversationZivel> &liste = m_etat.zivelConversations;
    const auto it = std::find_if(liste.begin(), liste.end(),
                                 [&](const ConversationZivel &c) { return c.id == conversation.id; });
    if (it != liste.end())
        *it = conversation;
    else
        liste.append(conversation);
    if (liste.size() > conversationsMax) {
        std::stable_sort(liste.begin(), liste.end(),
                         [](const ConversationZivel &a, const ConversationZivel &b) { return a.majLe > b.majLe; });
        liste.resize(conversationsMax);
    }
    marquerModifie();
    return conversation;
}

void Store::renommerConversationZivel(const QString &id, const QString &titre)
{
    const QString t = titre.trimmed();
    if (t.isEmpty())
        return;
    for (ConversationZivel &c : m_etat.zivelConversations) {
        if (c.id == id) {
            c.titre = premiersGraphemes(t, titreMax);
            marquerModifie();
            return;
        }
    }
}
