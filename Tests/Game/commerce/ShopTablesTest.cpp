/*
 * Checks the goods and shops read from tables, the counting of purchases, and the prices of a
 * treasure offer read from bytes. The fixture writes the tables and loads them into a shared
 * singleton, which it destroys after each test so that purchase counts do not carry over. Each
 * shop holds its own copy of the goods it lists, found by shop id and goods id. The offer test
 * does without the fixture and builds its replies by hand.
 */
#include "Game/commerce/shop/QOR_ShopTemplateData.h"
#include "Game/commerce/shop/QOR_TreasureShopData.h"
#include "Tests/Support/TableTest.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using testing::ElementsAre;

class ShopTables : public TableTest {
protected:
    // The files must be written before load() is called. The table reference is already bound by
    // then, since members are initialised before the constructor body runs.
    ShopTables()
    {
        storeTable("config/shop/goods.xml", R"(<Goods>
            <GoodsItem GoodsID="1" BuyNum="5" BuyNumEveryDay="-1" needPvPLevel="-1"><Reward RewardType="1"/></GoodsItem>
            <GoodsItem GoodsID="2" BuyNum="-1" BuyNumEveryDay="3" needPvPLevel="-1"/>
            <GoodsItem GoodsID="3" BuyNum="-1" BuyNumEveryDay="-1" needPvPLevel="-1"/>
            <GoodsItem GoodsID="4" BuyNum="1" BuyNumEveryDay="2" needPvPLevel="100"/>
            <GoodsItem GoodsID="5" BuyNum="-1" BuyNumEveryDay="2"/>
        </Goods>)");
        // A shop's goods begin at its first "GoodsID"; whatever follows the first shop is a shop, by any name.
        storeTable("config/shop/shop.xml", R"(<Shops>
            <Other ShopId="1"/>
            <ShopItem ShopId="10000"><Note>7</Note><GoodsID>1</GoodsID><GoodsID>2</GoodsID><GoodsID>99</GoodsID>
                <GoodsID>3</GoodsID><GoodsID>4</GoodsID><GoodsID>5</GoodsID></ShopItem>
            <Stall ShopId="7777"><GoodsID>1</GoodsID></Stall>
        </Shops>)");
        storeTable("config/shop/first_pay.xml", "<firstpays/>");
        storeTable("config/ShowCard.xml", "<ShowCard/>");
        storeTable("config/vip_description.xml", R"(<helps><help vip="one"/><help vip="two"/></helps>)");
        table.load();
    }
    ~ShopTables() override { QOR_Singleton<QOR_ShopTemplateData>::destroyInstance(); }

    // This helper and the next dereference without a check, so they suit only ids that exist; an
    // absent shop is asked for through the table itself.
    QOR_ShopTemplate& shop(u16 id) { return *table.getShopTemplete(id); }
    QOR_ShopGoodsTemplate& goods(u16 shopId, u16 goodsId) { return *table.getShopGoodsItemInShop(shopId, goodsId); }

    QOR_ShopTemplateData& table = instance<QOR_ShopTemplateData>();
};

TEST_F(ShopTables, ShopsListTheirOwnCopiesOfKnownGoods)
{
    EXPECT_FALSE(table.getShopTemplete(1));
    std::vector<u16> ids;
    for (const auto& entry : shop(10000).getGoods())
        ids.push_back(entry->getGoodsID());
    // Goods 99 is listed by the shop but has no row in goods.xml, so it is left out.
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(shop(7777).getGoods().size(), 1u);
    EXPECT_THAT(table.getVipContent(), ElementsAre("one", "two"));

    // Two of five are bought in shop 10000, leaving 3 there; shop 7777 still has 5 and the common
    // template counts none.
    shop(10000).updateBought(1, 2);
    EXPECT_EQ(goods(10000, 1).getBuyCountLeft(), 3);
    EXPECT_EQ(goods(7777, 1).getBuyCountLeft(), 5);
    EXPECT_EQ(table.getShopGoodsTemplate(1)->getRealBuyNum(), 0);
    EXPECT_EQ(goods(10000, 1).getRewardArray().size(), 1u);
}

TEST_F(ShopTables, APurchaseCountsWhereTheLimitIsAndNothingLeftIsNeverUnlimited)
{
    struct Case {
        u16 goods;
        u16 bought;
        i32 total;
        i32 today;
        i32 left;
    };
    // Goods 1 has an overall limit of 5, so 7 bought leaves 0, not -2; -1 is the answer for goods
    // without a limit, such as 3. Goods 2 has only a daily limit, so its purchases count for
    // today. Goods 4 has both, and the overall one decides.
    for (const Case& c : {Case{1, 5, 5, 0, 0}, Case{1, 7, 7, 0, 0}, Case{2, 1, 0, 1, 2}, Case{2, 4, 0, 4, 0},
                          Case{3, 9, 9, 0, -1}, Case{4, 2, 2, 0, 0}}) {
        QOR_ShopGoodsTemplate& entry = goods(10000, c.goods);
        // Several cases use the same entry, so its counts start again from zero.
        entry.setRealBuyNum(0);
        entry.setRealBuyNumPerDay(0);
        shop(10000).updateBought(c.goods, c.bought);
        EXPECT_EQ(entry.getRealBuyNum(), c.total) << c.goods;
        EXPECT_EQ(entry.getRealBuyNumPerDay(), c.today) << c.goods;
        EXPECT_EQ(entry.getBuyCountLeft(), c.left) << c.goods << " after " << c.bought;
    }
    // An absent arena limit reads as 0, which is a limit.
    EXPECT_TRUE(goods(10000, 5).hasPvPLimit());
}

TEST(TreasureOffer, APriceIsTruncatedExactlyWhateverItsSize)
{
    QOR_MsgBuffer reply;
    reply.writeFields(std::string("Sale"), u32{0}, u8{1}, u16{8000}, u32{0}, u16{2}, u8{1}, u16{30001}, u32{2}, u8{1},
                      u32{50}, u8{0}, u8{7}, u8{1}, u16{30002}, u32{100000}, u8{1}, u32{100000}, u8{0}, u8{8});
    const auto offer = make<QOR_TreasureShopData>();
    offer->readMsgBuffer(reply);
    ASSERT_EQ(offer->getTreasures().size(), 2u);
    // The first price is 2 x 50 x 8000 / 10000 = 80. The second, 100000 x 100000 x 8000 / 10000,
    // no longer fits 32 bits.
    EXPECT_EQ(offer->priceOf(*offer->getTreasures()[0]), 80u);
    EXPECT_EQ(offer->priceOf(*offer->getTreasures()[1]), 8'000'000'000u);
    offer->markBought(7);

    // Products past 53 bits, where a division in floating point rounds up, and past 64 bits.
    struct Case {
        u32 num, cost;
        u8 mul;
        u16 discounts;
        u64 price;
    };
    // The last price is itself too big for 64 bits and stops at the largest value instead of
    // wrapping.
    for (const Case& c : {Case{2172004161, 1916369863, 1, 1, 416236331645099}, Case{2, 50, 1, 8000, 80},
                          Case{0xFFFFFFFF, 0xFFFFFFFF, 255, 0xFFFF, std::numeric_limits<u64>::max()}}) {
        QOR_MsgBuffer one;
        one.writeFields(std::string(), u32{0}, c.mul, c.discounts, u32{0}, u16{1}, u8{1}, u16{1}, c.num, u8{1}, c.cost,
                        u8{0}, u8{1});
        const auto sale = make<QOR_TreasureShopData>();
        sale->readMsgBuffer(one);
        ASSERT_EQ(sale->getTreasures().size(), 1u);
        EXPECT_EQ(sale->priceOf(*sale->getTreasures()[0]), c.price) << c.num << " x " << c.cost;
    }
    EXPECT_TRUE(offer->getTreasures()[0]->getBought());
    EXPECT_FALSE(offer->getTreasures()[1]->getBought());
}

} // namespace
