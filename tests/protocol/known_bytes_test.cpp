// Messages as the game server knows them, byte for byte.

#include "base/json.h"
#include "protocol/catalogue.h"
#include "protocol/records.h"
#include "tools/wire/wire_lines.h"

namespace pemo {
namespace {

constexpr std::uint64_t kRole = 0x0807060504030201;
constexpr stime kTime{2018, 1, 2, 3, 4, 5};

struct Example {
  template <Record R>
  Example(const R& record, const char* hex)
      : name(R::kName), built(buildMessage(record)), hex(hex) {}

  std::string_view name;
  std::string built;
  const char* hex;
};

TEST(KnownBytes, RecordsBuildToThem) {
  const Example examples[] = {
      {req_check_version{.version = 1}, "0100 01000000"},
      {req_rename{.new_name = "abc"}, "1E00 0300 616263"},
      {req_rank_list{}, "4700"},
      {notify_bank_transfer_log{.type = transfer_log_type::transfer_log_type_out},
       "4000 02000000 00000000 0000"},
      {notify_check_time{.curtime = {2018, 3, 4, 5, 6, 7}},
       "1300 E2070000 03000000 04000000 05000000 06000000 07000000"},
      {req_bank_take{.money = "160000"}, "3800 0600 313630303030"},
      {req_bank_save{.money = 160000}, "3600 00710200"},
      {req_queen_spin{.bet_beishu_index = 1, .bet_index = 3}, "7D02 01000000 03000000"},
      {req_queen_free_times{.times = 6}, "7C02 06000000"},
      {req_treasure_zorav_spin{.line = 20, .bet_index = 2}, "8102 14000000 02000000"},
      {req_treasure_zorav_buy_spin{.line = 20, .bet_index = 2, .money = 200000},
       "8502 14000000 02000000 400D0300"},
      {s2g{.desticon = 48, .pos = 15, .deno = 1}, "8302 30000000 0F000000 01000000"},
      {notify_get_exp_room_time{.times = 3, .is_end = 1}, "2702 03000000 01000000"},
      {req_suggest{.suggest = "ok"}, "6001 0200 6F6B"},
      {req_update_qq{.new_qq = "12345"}, "CD01 0500 3132333435"},
      {req_recommend_role{.role_id = -1}, "6E01 FFFFFFFF"},
      {req_yiyuan_buy{.round = 12, .count = 3}, "7001 0C000000 03000000"},
      {notify_open_red_packet{.money = -2}, "A301 FEFFFFFF"},
      {notify_yiyuan_history{}, "7401 0000"},
      {req_crowd_funding_info{.round = 3}, "3F02 03000000"},
      {notify_crowd_funding_my_code{.got_code1 = 101, .my_codes = {5, 6}},
       "4202 65000000 00000000 00000000 0200 05000000 06000000"},
      {notify_queen_come_info{.is_open = 1}, "B002 01000000 00000000"},
      {req_spin{.line = 9, .bet_index = 2}, "5001 09000000 02000000"},
      {notify_slots_open_box{.box_times_list = {2, 5}}, "5501 0200 02000000 05000000"},
      {notify_spin_result_whiteBones{.money = 1.5, .extra_info = {msg_kv{}}},
       "B101 0000 00000000 0000 000000000000F83F 00000000 00000000 0100 00000000"},
      {req_fruit_mali_lottery{.bet_index = 2}, "D901 02000000"},
      {notify_fruit_mali_mali_result{.get_score = {5}, .circle_icon = {3, 7}},
       "DC01 0100 05000000 0000 0200 03000000 07000000"},
      {notify_tgpd_spin_result{
           .symbol_list = {{.icon = 4, .pos = 7}}, .cur_level = 1, .money = 500},
       "7802 0100 04000000 07000000 01000000 F4010000 00000000 00000000 00000000 00000000 "
       "00000000"},
      {req_shz_bibei{.bet = shz_bibei_bet::shz_bibei_bet_plus,
                     .dice = shz_bibei_dice::shz_bibei_dice_small},
       "6500 03000000 01000000"},
      {notify_shz_bibei_result{.get_score = 200, .dice_list = {1, 2, 3}, .is_success = 1},
       "6600 C8000000 0300 01000000 02000000 03000000 01000000"},
      {notify_scratch_ticket{.times_list = {1, 5, 10}}, "1201 0300 01000000 05000000 0A000000"},
      {req_rank_bet{.type = 1}, "C701 01000000"},
      {notify_get_red_point{.red_point_array = {0, 1, 0, 0}},
       "2502 0400 00000000 01000000 00000000 00000000"},
      {notify_bet_rebate{.has_reward = 1}, "FD01 0000 0000 01000000"},
      {req_dragon_fortune_fertilize_watering{.type = 2, .count = 100}, "8E02 02000000 64000000"},
      {req_dragon_fortune_open_guaguacard{.cardid = 2}, "8C02 02000000"},
      {tree_upgrade_record{
           .level = 1, .water_count = 8800, .fertilizer_count = 1, .reward = 388000},
       "8902 01000000 60220000 01000000 A0EB0500"},
      {notify_dragon_fortune_claim_info{.gift_type = 1}, "A402 01000000"},
      {notify_get_return_money{.result = common_result::common_success}, "3601 01000000"},
      {req_zjh_add_bet{.score = 1000}, "8600 E8030000"},
      {req_texas_compare_role{.role_id = kRole}, "FD00 0102030405060708"},
      {req_dn_rob_banker{.rob_index = 2}, "9F00 02000000"},
      {notify_dn_settlement{.settlement_list = {{.role_id = kRole, .get_score = -500}}},
       "A900 0100 0102030405060708 0CFEFFFF"},
      {req_dot21_bet{.bet_money = 1000}, "AF00 E8030000"},
      {req_niu100_bet{.bet_index = 2, .pool_index = 3}, "CB00 02000000 03000000"},
      {req_zjh100_bet{.bet_index = 2, .pool_index = 3}, "4001 02000000 03000000"},
      {req_bjl_bet{.bet_index = 1, .pool_index = wireValue(bjl_pool::bjl_pool_banker_king)},
       "DF00 01000000 05000000"},
      {notify_niu100_cur_banker{.banker = {kRole, "ab", 100, "", sex::man}, .round = 3},
       "D400 0102030405060708 0200 6162 64000000 0000 01000000 03000000"},
      {niu100_pool_info_item{1, {4, {0x01, 0x1A, 0x2B, 0x3C, 0x0D}}, 500},
       "C200 01000000 04000000 0500 01000000 1A000000 2B000000 3C000000 0D000000 F4010000"},
      {req_bmw_bet{.bet_index = 2, .pool_index = 5}, "1E01 02000000 05000000"},
      {req_fqzs_bet{.bet_index = 1, .pool_index = 11}, "E601 01000000 0B000000"},
      {notify_fqzs_bank_list_have_real_player{}, "F001"},
      {notify_bmw_start_comparing{{{3, 1000}}, 17, 3, {{kRole, 5000}}, kTime, {{"ab", 5000}}},
       "1C01 0100 03000000 E8030000 11000000 03000000 0100 0102030405060708 88130000 E2070000 "
       "01000000 02000000 03000000 04000000 05000000 0100 0200 6162 88130000"},
      {notify_bmw_room_info{.game_status = bmw_game_status::bmw_game_status_beting,
                            .start_time = kTime,
                            .banker = {.role_id = kRole, .gender = sex::man},
                            .banker_round = 4},
       "1701 02000000 E2070000 01000000 02000000 03000000 04000000 05000000 0102030405060708 0000 "
       "00000000 0000 01000000 04000000 0000 0000 0000 0000 0000"},
      {req_buyu_shoot{.bullet_type = 1, .angle = -30}, "ED00 01000000 E2FFFFFF"},
      {notify_buyu_shoot_list{.shoot_list = {{.pos = 2, .bullet = {7, 1, 90}}}},
       "9E01 0100 02000000 07000000 01000000 5A000000"},
      {notify_buyu_hit_fish{.is_hit = 1, .bullet_id = 7, .fish_id_list = {12, 13}},
       "F200 01000000 07000000 0200 0C000000 0D000000"},
      {notify_buyu_fish_spawn{.fish_list = {{1001, 5, 100, 30}}},
       "F300 0100 E9030000 05000000 64000000 1E000000"},
      {notify_buyu_target_fish{.role_id = kRole, .fish_id = 1001},
       "F600 0102030405060708 E9030000"},
      {notify_buyu_room_info{.map_id = 1001}, "EC00 0000 0000 0000 E9030000"},
      {req_scratch_ticket{.room_type_id = 101, .count = 3}, "1101 65000000 03000000"},
      {notify_lhdb{.times = 2, .cur_rate = 1, .bet_index = 1, .bet_line = 5, .remain_brick = 14},
       "2901 02000000 01000000 00000000 01000000 05000000 0E000000"},
      {notify_laba_room_info{.free_times = 5, .lock_bet_index = 2}, "4D01 05000000 02000000"},
      {notify_milu2_info{.singlebet = 100, .bet_index = {1, 2, 5}, .line = 9},
       "F201 64000000 0300 01000000 02000000 05000000 09000000 00000000 00000000"},
  };
  for (const auto& [name, built, hex] : examples) {
    EXPECT_EQ(built, wire::parseHex(hex)) << name;
    EXPECT_EQ(wire::parseHex(wire::encodeLine(wire::decodeLine(hex))), built) << name;
  }
}

TEST(KnownBytes, FreshRecordsAreSoManyZeros) {
  const std::pair<const char*, std::size_t> sizes[] = {
      {"notify_roleinfo_msg", 92},
      {"notify_check_version", 28},
      {"notify_sys_msg", 14},
      {"notify_sign_in_list", 48},
      {"notify_manghe_info", 62},
      {"guaguacard_record", 96},
      {"notify_dragon_fortune_info", 180},
      {"notify_zjh_room_info", 70},
      {"notify_texas_room_info", 64},
      {"zjh_game_role_info", 64},
      {"notify_dn_room_info", 46},
      {"notify_dot21_room_info", 36},
      {"dot21_role_item", 34},
      {"cannon_item", 48},
  };
  for (const auto& [name, size] : sizes) {
    ByteArray fields;
    findRecord(name)->encode(Json::Object{}, fields);
    EXPECT_EQ(fields.getBytes(), std::string(size, '\0')) << name;
  }
}

}  // namespace
}  // namespace pemo
