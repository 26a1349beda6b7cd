#pragma once

#include "common/CAoObdobi.h"
#include "platform/COleDateTime.h"

#include <QDialog>
#include <QtGlobal>
#include <array>
#include <set>
#include <span>
#include <vector>

class CAoParamDDX;
class CAoPomeryVyber;
class CDataExchange;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// Asks for the run of the pension-insurance record sheets of the 2009 form: the sheet type, the
// date of issue of a corrected sheet, the months, five options and, for a run of one employee,
// which of the employee's relations get sheets.
class CUiVyberELDP09 : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 16047;
    static constexpr int kIdcTyp = 6094;
    static constexpr int kIdcOprava = 6095;
    static constexpr int kIdcOd = 6008;
    static constexpr int kIdcDo = 6007;
    static constexpr int kIdcSeznam = 6093;
    static constexpr int kIdcOznacVse = 6101;
    static constexpr int kIdcZrusVyber = 6103;
    static constexpr int kIdcOk = 1;
    // The option boxes in the order of the options: type filter, office designations, split by
    // kinds, the user's batches, all batches.
    static constexpr std::array<int, 5> kIdcVolby{6096, 6107, 6098, 6105, 6106};
    // The sheet types offered, by their codes.
    static constexpr std::array<quint8, 10> kTypy{0, 1, 2, 3, 51, 52, 53, 91, 92, 93};

    // `pomery`: the relations of the run's only employee; null when the run has none or
    // several, and then no list is shown. `param`: how typed dates are completed.
    CUiVyberELDP09(const CAoPomeryVyber* pomery, const CAoParamDDX* param,
                   QWidget* parent = nullptr);

    // The months offered and the proposed range, the options, the sheet type and the date.
    void SetObdobi(const std::vector<CAoObdobi>& nabidka, const CAoObdobi& od, const CAoObdobi& po);
    void SetVolby(const std::array<bool, 5>& volby, quint8 typ, const COleDateTime& oprava);
    // The year before whose sheets its archive makes: the dialog names the way there under the
    // months; 0 shows nothing.
    void SetArchivRok(quint16 rok);

    const std::array<bool, 5>& GetVolby() const { return m_volby; }
    quint8 GetTyp() const { return m_typ; }
    const COleDateTime& GetOprava() const { return m_oprava; }
    const CAoObdobi& GetOd() const { return m_od; }
    const CAoObdobi& GetDo() const { return m_do; }
    const std::set<quint16>& GetVybranePomery() const { return m_vybrane; }

    QComboBox* TypCombo() const { return m_typCombo; }
    QLineEdit* OpravaEdit() const { return m_opravaEdit; }
    QComboBox* OdCombo() const { return m_comboOd; }
    QComboBox* DoCombo() const { return m_comboDo; }
    QCheckBox* VolbaCheck(int i) const { return m_volbyCheck[std::size_t(i)]; }
    QTreeWidget* Seznam() const { return m_seznam; }
    QPushButton* OznacVseButton() const { return m_oznacVse; }
    QPushButton* ZrusVyberButton() const { return m_zrusVyber; }
    QPushButton* OkButton() const { return m_ok; }
    QLabel* ArchivText() const { return m_archiv; }

public Q_SLOTS:
    void accept() override;

protected:
    // The dialog of the form `typy` offers; with `limitZvoleny` the relations are listed up to
    // the chosen to month, else up to the proposed one.
    CUiVyberELDP09(const CAoPomeryVyber* pomery, const CAoParamDDX* param,
                   std::span<const quint8> typy, bool limitZvoleny, QWidget* parent);

private:
    void vymena(CDataExchange* pDX);
    bool ulozit();
    void nacist();
    // A new from month (`od`) or to month.
    void onZmenaObdobi(bool od);
    void naplnitSeznam();
    static bool isPlatny(const CAoObdobi& o)
    {
        return o.mesic >= 1 && o.mesic <= 12 && o.rok > 1990;
    }

    const CAoPomeryVyber* m_pomery;
    const CAoParamDDX* m_param;
    QComboBox* m_typCombo;
    QLineEdit* m_opravaEdit;
    QComboBox* m_comboOd;
    QComboBox* m_comboDo;
    std::array<QCheckBox*, 5> m_volbyCheck{};
    QTreeWidget* m_seznam;
    QPushButton* m_oznacVse;
    QPushButton* m_zrusVyber;
    QPushButton* m_ok;
    QLabel* m_archiv;

    bool m_limitZvoleny = true;
    std::array<bool, 5> m_volby{true, true, true, false, false};
    quint8 m_typ = 0;
    COleDateTime m_oprava;
    CAoObdobi m_od;
    CAoObdobi m_do;
    CAoObdobi m_pocatecniDo;
    std::set<quint16> m_vybrane;
};

// The same selection for the form valid to 2008: the types drawn up retroactively (71 to 73)
// are offered too, and the relations are listed up to the proposed to month whatever is chosen.
class CUiVyberELDP04 : public CUiVyberELDP09
{
    Q_OBJECT
public:
    static constexpr std::array<quint8, 13> kTypy04{0, 1, 2, 3, 51, 52, 53, 71, 72, 73, 91, 92, 93};

    CUiVyberELDP04(const CAoPomeryVyber* pomery, const CAoParamDDX* param,
                   QWidget* parent = nullptr);
};
