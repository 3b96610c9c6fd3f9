#pragma once

// Small writing helpers of the sales-method records, whose JSON form leaves
// out the optional parts that hold nothing.

#include "ground/EcrivainJSON.h"

#include <optional>
#include <string_view>

namespace ecritureMethode {

/// Writes the field only when the value (a text or a list) is not empty.
template<typename T>
void champNonVide(EcrivainJSON &e, std::string_view nom, const T &v)
{
    if (!v.isEmpty())
        e.champ(nom, v);
}

/// Writes the field only when it is present and not empty.
template<typename T>
void champNonVide(EcrivainJSON &e, std::string_view nom, const std::optional<T> &v)
{
    if (v && !v->isEmpty())
        e.champ(nom, *v);
}

} // namespace ecritureMethode
