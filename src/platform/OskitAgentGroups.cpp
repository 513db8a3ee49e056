// The facade's group and guild requests. Their answers reach the scripts through GroupFunc.
#include "platform/OskitAgent.h"

using namespace velto;
using Oskit::GameGuild;
using Oskit::Text;

void OskitAgent::DescribeGroups(Class<OskitAgent>& c) {
  using A = OskitAgent;
  c.Method("CreateTalkoGroup(guildId, guildName, zoneId, roleId, partition, areaId)",
           &A::CreateTalkoGroup)
      .Method("QueryTalkoGroupInfo(groupId)", &A::QueryTalkoGroupInfo)
      .Method("JoinTalkoGroup(guildId, zoneId, roleId, partition, areaId, groupId)",
              &A::JoinTalkoGroup)
      .Method("UnbindTalkoGroup(guildId, guildName, zoneId, areaId)", &A::UnbindTalkoGroup)
      .Method("BindExistTalkoGroup(guildId, playerName, zoneId, areaId, groupId, groupName)",
              &A::BindExistTalkoGroup)
      .Method("GetGroupCode(guildId, zoneId)", &A::GetGroupCode)
      .Method("QueryBindGuild(groupId, type)", &A::QueryBindGuild)
      .Method("GetTalkoGroupList", &A::GetTalkoGroupList)
      .Method("RemindGuildLeader(guildId, roleId, roleName, zoneId, leaderOpenId, leaderZoneId)",
              &A::RemindGuildLeader)
      .Method("QueryKJGroupInfo(unionId, openIdList)", &A::QueryKJGroupInfo)
      .Method("CreateKJGroup(unionId, chatRoomName, chatRoomNickName)", &A::CreateKJGroup)
      .Method("JoinKJGroup(unionId, chatRoomNickName)", &A::JoinKJGroup)
      .Method("QueryKJGroupStatus(unionId, statusType)", &A::QueryKJGroupStatus);
}

void OskitAgent::CreateTalkoGroup(const Text& guildId, const Text& guildName, const Text& zoneId,
                                  const Text& roleId, const Text& partition, const Text& areaId) {
  GameGuild guild;
  guild.guildId = guildId, guild.guildName = guildName, guild.zoneId = zoneId;
  guild.roleId = roleId, guild.partition = partition, guild.areaId = areaId;
  PlatformLayer().HBCreateTalkoGroupV2(&guild);
}

void OskitAgent::QueryTalkoGroupInfo(const Text& groupId) {
  PlatformLayer().HBQueryTalkoGroupInfoV2(groupId);
}

void OskitAgent::JoinTalkoGroup(const Text& guildId, const Text& zoneId, const Text& roleId,
                                const Text& partition, const Text& areaId, const Text& groupId) {
  GameGuild guild;
  guild.guildId = guildId, guild.zoneId = zoneId, guild.roleId = roleId;
  guild.partition = partition, guild.areaId = areaId;
  PlatformLayer().HBJoinTalkoGroupV2(&guild, groupId);
}

void OskitAgent::UnbindTalkoGroup(const Text& guildId, const Text& guildName, const Text& zoneId,
                                  const Text& areaId) {
  GameGuild guild;
  guild.guildId = guildId, guild.guildName = guildName, guild.zoneId = zoneId;
  guild.areaId = areaId;
  PlatformLayer().HBUnbindTalkoGroupV2(&guild);
}

// The player's name goes as the role id; scripts rely on that.
void OskitAgent::BindExistTalkoGroup(const Text& guildId, const Text& playerName,
                                     const Text& zoneId, const Text& areaId, const Text& groupId,
                                     const Text& groupName) {
  GameGuild guild;
  guild.guildId = guildId, guild.roleId = playerName, guild.zoneId = zoneId;
  guild.areaId = areaId;
  PlatformLayer().HBBindExistTalkoGroupV2(&guild, groupId, groupName);
}

void OskitAgent::GetGroupCode(const Text& guildId, const Text& zoneId) {
  GameGuild guild;
  guild.guildId = guildId, guild.zoneId = zoneId;
  PlatformLayer().HBGetTalkoGroupCodeV2(&guild);
}

void OskitAgent::QueryBindGuild(const Text& groupId, int type) {
  PlatformLayer().HBQueryBindGuildV2(groupId, type);
}

void OskitAgent::GetTalkoGroupList() { PlatformLayer().HBGetTalkoGroupListV2(); }

void OskitAgent::RemindGuildLeader(const Text& guildId, const Text& roleId, const Text& roleName,
                                   const Text& zoneId, const Text& leaderOpenId,
                                   const Text& leaderZoneId) {
  GameGuild guild;
  guild.guildId = guildId, guild.roleId = roleId, guild.roleName = roleName;
  guild.zoneId = zoneId, guild.leaderOpenId = leaderOpenId, guild.leaderZoneId = leaderZoneId;
  PlatformLayer().HBRemindGuildLeaderV2(&guild);
}

void OskitAgent::QueryKJGroupInfo(const Text& unionId, const Text& openIdList) {
  PlatformLayer().HBQueryKJGroupInfo(unionId, openIdList);
}

void OskitAgent::CreateKJGroup(const Text& unionId, const Text& chatRoomName,
                               const Text& chatRoomNickName) {
  PlatformLayer().HBCreateKJGroup(unionId, chatRoomName, chatRoomNickName);
}

void OskitAgent::JoinKJGroup(const Text& unionId, const Text& chatRoomNickName) {
  PlatformLayer().HBJoinKJGroup(unionId, chatRoomNickName);
}

void OskitAgent::QueryKJGroupStatus(const Text& unionId, int statusType) {
  PlatformLayer().HBQueryKJGroupStatus(unionId, static_cast<Oskit::eStatusType>(statusType));
}
