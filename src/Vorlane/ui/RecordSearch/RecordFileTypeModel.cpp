/*
 * Fills the list of record types that a search can be narrowed to, one row for each code of the
 * vocabulary in use. The constructor loads the ordinary list, and OnEnableATM swaps between the
 * two by building the rows anew. Names and icons come from CParsePlaybackFile, while the code
 * itself travels with the row under CodeRole.
 */
#include "Vorlane/ui/RecordSearch/RecordFileTypeModel.h"

#include "Vorlane/ui/RecordSearch/ParsePlaybackFile.h"

#include <QIcon>

#include <array>

namespace Vorlane {

namespace {

using namespace RecordType;

// Rows appear in this order. The size must match the codes: with one code fewer the last element
// would be 0, a second Schedule row.
constexpr std::array<int, 16> OrdinaryList = {
    All,         Schedule, Motion,   Alarm, AlarmOrMotion, AlarmAndMotion,       Command,     Manual,
    Intelligent, PIR,      Wireless, Help,  AllEvent,      IntelligentDetection, Synchronize, MoveBack};
constexpr std::array<int, 16> CardList = {
    All,       Schedule,    Motion,      Alarm, AlarmOrMotion, AlarmAndMotion, Command,  Manual,
    Vibration, Environment, Intelligent, PIR,   Wireless,      Help,           AllEvent, IntelligentDetection};

}  // namespace

CRecordFileTypeModel::CRecordFileTypeModel(QObject* parent)
    : Vistrel::CStandardItemModel(parent)
{
    OnEnableATM(false);
}

void CRecordFileTypeModel::OnEnableATM(bool bATM)
{
    removeRows(0, rowCount());
    const Vocabulary vocabulary = bATM ? Vocabulary::Card : Vocabulary::Ordinary;
    const auto fill = [&](const auto& codes) {
        for (const int code : codes) {
            auto* item = new Vistrel::CStandardItem(QIcon(CParsePlaybackFile::GetIconPath(code, vocabulary)),
                                                    CParsePlaybackFile::GetName(code, vocabulary));
            item->setData(code, CodeRole);
            item->setCheckable(false);
            item->setEditable(false);
            appendRow(item);
        }
    };
    if (bATM)
        fill(CardList);
    else
        fill(OrdinaryList);
}

}  // namespace Vorlane

#include "moc_RecordFileTypeModel.cpp"
