#include "Vorlane/ui/Dialogs/StoredName.h"

#include "Fundal/StringUtil.h"
#include "Vistrel/Utility.h"

namespace Vorlane {

QString StoredName(const QString& typed, std::size_t maxBytes)
{
    const std::string cut = Fundal::StringUtil::CutToBytes(Vistrel::ConvertFromUnicode(typed.trimmed()), maxBytes);
    return Vistrel::ConvertToUnicode(cut).trimmed();
}

}  // namespace Vorlane
