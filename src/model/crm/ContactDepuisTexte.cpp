#include "model/crm/ContactDepuisTexte.h"

std::optional<ContactDepuisTexte> ContactDepuisTexte::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ContactDepuisTexte c;
    c.prenom = l.decoderTexteSouple("prenom");
    c.nom = l.decoderTexteSouple("nom");
    c.poste = l.decoderTexteSouple("poste");
    c.societe = l.decoderTexteSouple("societe");
    c.email = l.decoderTexteSouple("email");
    c.telephone = l.decoderTexteSouple("telephone");
    return c;
}

void ContactDepuisTexte::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("prenom", prenom);
    e.champ("nom", nom);
    e.champ("poste", poste);
    e.champ("societe", societe);
    e.champ("email", email);
    e.champ("telephone", telephone);
    e.finObjet();
}
