/*
 * Checks the helpers that attach integer codes to combo box, list box, tab and list view items,
 * and the exchange routines that move such a code between a control and a variable. UpdateData
 * runs a routine in one of two directions: false selects the item that holds the variable's value,
 * true writes the selected item's code back. Most tests load, look at the control, then save over
 * a different value so that the result must come from the control.
 */
#include "ui/ComboItems.h"

#include "DDXTestForm.h"
#include "platform/StringTable.h"
#include "ui/DDXVyber.h"
#include "ui/ListView.h"

#include "support/CriticalMessages.h"

#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

constexpr int kComboId = 300;

// A form with one combo of four items, indexes 0 to 3, holding 1, -1, 65535 and 70000. The codes
// -1 and 65535 differ as 32 bits but share their low 16 bits, which the narrow routines must
// handle.
struct ComboForm
{
    ComboForm()
    {
        combo = new QComboBox(&form.dialog);
        SetDlgCtrlID(combo, kComboId);
        AddComboItemTextWord(combo, QStringLiteral("Hlavní"), 1);
        AddComboItemTextLong(combo, QStringLiteral("Minus jedna"), -1);
        AddComboItemTextWord(combo, QStringLiteral("Nejvyšší"), 65535);
        AddComboItemIdLong(combo, 6987, 70000);
    }

    template <class T> void Load(void (*routine)(CDataExchange*, int, T&), T value)
    {
        UpdateData(&form.dialog, false, [&](CDataExchange* pDX) { routine(pDX, kComboId, value); });
    }

    // The value passed in is what the variable holds before the save, so a caller can tell a
    // written result from an untouched one.
    template <class T> T Save(void (*routine)(CDataExchange*, int, T&), T value)
    {
        UpdateData(&form.dialog, true, [&](CDataExchange* pDX) { routine(pDX, kComboId, value); });
        return value;
    }

    DDXTestForm form;
    QComboBox* combo; // owned by the form
};

} // namespace

TEST(ComboItemsTest, ItemsCarryTheirCodesAsThirtyTwoBitWords)
{
    ComboForm f;
    EXPECT_EQ(f.combo->itemText(3), platform::tr(6987));
    EXPECT_EQ(FindComboItemDataShort(f.combo, 65535), 2);
    EXPECT_EQ(FindComboItemDataLong(f.combo, -1), 1);
    EXPECT_EQ(FindComboItemDataLong(f.combo, 70000), 3);
    EXPECT_EQ(FindComboItemDataShort(f.combo, 7), -1);
    EXPECT_EQ(FindComboItemDataShort(nullptr, 7), -1);

    // Indexes -1 and 9 lie outside the four items, so nothing is set and 0 comes back.
    EXPECT_EQ(SetComboItemData(f.combo, -1, 5), 0);
    EXPECT_EQ(SetComboItemData(f.combo, 9, 5), 0);
    EXPECT_EQ(SetComboItemDataLong(f.combo, 0, -7), 1);
    EXPECT_EQ(FindComboItemDataLong(f.combo, -7), 0);
    EXPECT_EQ(AddComboItemText(nullptr, QStringLiteral("x"), 1), 0);
}

TEST(ComboItemsTest, ComboSelectionByItemData)
{
    ComboForm f;
    f.Load(DDX_ComboItemData, qint32(70000));
    EXPECT_EQ(f.combo->currentIndex(), 3);
    EXPECT_EQ(f.Save(DDX_ComboItemData, qint32(0)), 70000);

    // 65535 as 16 bits matches only the item holding exactly 65535.
    f.Load(DDX_ComboItemDataShort, quint16(65535));
    EXPECT_EQ(f.combo->currentIndex(), 2);
    f.combo->setCurrentIndex(1);
    EXPECT_EQ(f.Save(DDX_ComboItemDataShort, quint16(0)), 65535); // low 16 bits of -1
    // Item 1 is still selected: the low 8 bits of its -1 are 255.
    EXPECT_EQ(f.Save(DDX_ComboItemDataByte, quint8(0)), 255);

    // No item holds 42, so the load clears the selection; saving without a selection then gives 0,
    // not the 9 passed in.
    f.Load(DDX_ComboItemData, qint32(42));
    EXPECT_EQ(f.combo->currentIndex(), -1);
    EXPECT_EQ(f.Save(DDX_ComboItemData, qint32(9)), 0);
}

TEST(ComboItemsTest, ListBoxSelections)
{
    DDXTestForm form;
    auto* list = new QListWidget(&form.dialog);
    SetDlgCtrlID(list, 400);
    // The keys are out of order on purpose: 20 is found at row 2, where it was added, so the rows
    // are not sorted by key.
    for (int key : {30, 10, 20})
        AddListItemText(list, QStringLiteral("k%1").arg(key), key);

    qint32 value = 20;
    UpdateData(&form.dialog, false, [&](CDataExchange* pDX) { DDX_ListItemData(pDX, 400, value); });
    EXPECT_EQ(list->currentRow(), 2);
    value = 0;
    UpdateData(&form.dialog, true, [&](CDataExchange* pDX) { DDX_ListItemData(pDX, 400, value); });
    EXPECT_EQ(value, 20);
    value = 99;
    UpdateData(&form.dialog, false, [&](CDataExchange* pDX) { DDX_ListItemData(pDX, 400, value); });
    EXPECT_TRUE(list->selectedItems().isEmpty());
    UpdateData(&form.dialog, true, [&](CDataExchange* pDX) { DDX_ListItemData(pDX, 400, value); });
    EXPECT_EQ(value, 0);

    // Filled beforehand to show that the routine empties the vector even when it collects nothing.
    std::vector<qint32> keys{1, 2};
    const auto exchangeKeys = [&](CDataExchange* pDX) { DDX_ListSelItemData(pDX, 400, keys); };
    list->item(1)->setSelected(true);
    UpdateData(&form.dialog, true, exchangeKeys);
    EXPECT_TRUE(keys.empty()); // a list of single selection

    // Row 1 stays selected from the step above, so with rows 0 and 2 added all three keys come
    // back, in row order.
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->item(0)->setSelected(true);
    list->item(2)->setSelected(true);
    UpdateData(&form.dialog, true, exchangeKeys);
    EXPECT_EQ(keys, (std::vector<qint32>{30, 10, 20}));
}

TEST(ComboItemsTest, TabSelectionByParameter)
{
    DDXTestForm form;
    auto* tabs = new QTabWidget(&form.dialog);
    SetDlgCtrlID(tabs, 500);
    for (int parameter : {7, 8, 9})
        tabs->tabBar()->setTabData(tabs->addTab(new QWidget, QString::number(parameter)),
                                   parameter);
    qint32 value = 9;
    const auto exchange = [&](CDataExchange* pDX) { DDX_TabItemParam(pDX, 500, value); };
    UpdateData(&form.dialog, false, exchange);
    EXPECT_EQ(tabs->currentIndex(), 2);
    tabs->setCurrentIndex(1);
    UpdateData(&form.dialog, true, exchange);
    EXPECT_EQ(value, 8);
    // Unlike the combo and the list, an unknown parameter leaves the current tab, index 1, as it
    // is.
    value = 42;
    UpdateData(&form.dialog, false, exchange);
    EXPECT_EQ(tabs->currentIndex(), 1);
}

// The id belongs to an edit, so the combo routine fails the whole exchange, leaves the variable at
// 3 and reports one critical message.
TEST(ComboItemsTest, ExchangeOnAControlOfAnotherKindFails)
{
    DDXTestForm form;
    qint32 value = 3;
    ExpectedCriticalMessages critical;
    EXPECT_FALSE(UpdateData(&form.dialog, true, [&](CDataExchange* pDX) {
        DDX_ComboItemData(pDX, DDXTestForm::kEditId, value);
    }));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(critical.messages.size(), 1);
}

TEST(ComboItemsTest, ExtendedItemsAndPackedListParameters)
{
    QComboBox combo;
    AddComboItemText(&combo, QStringLiteral("a"), 1);
    // Index 0 inserts before "a" and the 300 characters are cut to 255; index -1 appends, which
    // puts "end" at 2.
    EXPECT_TRUE(AddComboExItem(&combo, QString(300, u'x'), 0, -1, 12));
    EXPECT_TRUE(AddComboExItem(&combo, QStringLiteral("end"), -1, -1, 13));
    EXPECT_EQ(combo.itemText(0).size(), 255);
    EXPECT_EQ(GetComboItemWord(&combo, 0), 12u);
    EXPECT_EQ(combo.itemText(2), u"end");

    QTreeWidget list;
    // A QTreeWidget starts with one column, so it is removed for the inserted one to be the first.
    list.setColumnCount(0);
    InsertListColumn(&list, 0, -1, QStringLiteral("Pracovník"));
    // The first number is stored less 32767 in the high word, the second in the low word: 32772
    // gives 5, so the data is 5 * 65536 + 9 = 327689. Below, 0 gives -32767, which is 0x8001 as 16
    // bits, and the whole reads back as an unsigned 32-bit value.
    EXPECT_EQ(InsertListItem16(&list, 0, 32767 + 5, 9, QStringLiteral("row"), -1), 0);
    EXPECT_EQ(GetListItemData(&list, 0), (5 << 16) | 9);
    EXPECT_EQ(InsertListItem16(&list, 1, 0, 0xFFFF, QStringLiteral("row"), -1), 1);
    EXPECT_EQ(GetListItemData(&list, 1), qint64(quint32(0x8001FFFF)));
}
