#include "core/cloud/DirectoryLevels.h"

#include "core/cloud/CloudTexts.h"

namespace quelta {

QChar pathCharacter(const QString &name)
{
    static const QString refused = QStringLiteral("/\\#$[]");
    for (const QChar character : name) {
        if (refused.contains(character))
            return character;
    }
    return {};
}

std::optional<NameFault> nameFault(const DirectorySearch &names)
{
    const std::pair<DirectoryLevel, const QString &> levels[] = {{DirectoryLevel::Company, names.company},
                                                                 {DirectoryLevel::Installer, names.installer},
                                                                 {DirectoryLevel::Reference, names.reference}};
    for (const auto &[level, name] : levels) {
        if (const QChar character = pathCharacter(name); !character.isNull())
            return NameFault{level, character};
    }
    return std::nullopt;
}

QString nameFaultText(QChar character)
{
    return CloudTexts::tr("Los nombres de empresa, instalador y referencia no pueden contener el carácter \"%1\"")
        .arg(character);
}

QString nodeName(const QString &name)
{
    return QString(name).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString storedNode(const QStringList &stored, const QString &typed)
{
    const QString node = nodeName(typed);
    if (stored.contains(node))
        return node;
    const QString folded = foldDiacritics(node);
    for (const QString &name : stored) {
        if (foldDiacritics(name) == folded)
            return name;
    }
    return {};
}

} // namespace quelta
