#pragma once

#include "core/cloud/DirectoryEntries.h"

#include <QStringList>

#include <optional>

namespace quelta {

// The levels of the directory under "Companies": a company, its installers, their references.
enum class DirectoryLevel { Company, Installer, Reference };

// A name that cannot be a node of the database, and the character that makes it so.
struct NameFault
{
    DirectoryLevel level;
    QChar character;
};

// The first character of the name that a database path cannot carry: "/" and "\" (which paths
// read as "/") would split it into more nodes, "#", "$", "[" and "]" make no valid key. A "." is
// kept: it is stored as "," (nodeName), as such names always were.
QChar pathCharacter(const QString &name);
// The first name of the search, company first, that carries such a character.
std::optional<NameFault> nameFault(const DirectorySearch &names);
// What the installer is told of it.
QString nameFaultText(QChar character);

// The node a name is stored under: "." becomes ",".
QString nodeName(const QString &name);
// The stored node that a typed name means: the same node when it is stored, else the first whose
// name is the same without diacritics, as the directory compares names; empty when none is.
QString storedNode(const QStringList &stored, const QString &typed);

} // namespace quelta
