#include "progress/config/RankData.h"

#include "progress/config/ConfigParse.h"
#include "progress/config/ConfigRecordReader.h"

namespace tenfold {

void RankData::ReadFields(ConfigRecordReader& reader)
{
    reader.Read("ID", ID);
    reader.Read("Icon", Icon);
    reader.Read("NameCN", NameCN);
    reader.Read("NameEN", NameEN);
    reader.Read("MinScore", MinScore);
    reader.Read("MaxScore", MaxScore);
    reader.Read("Reward", Reward);
}

LoadResult RankData::DeserializeMember()
{
    LoadResult result = ConfigParse::ToPropItems(Reward, PropItems);
    if (!result) {
        return LoadResult::Fail("field \"Reward\": " + result.Message());
    }
    return result;
}

} // namespace tenfold
