#pragma once

#include "common/CAoXMLLibrary.h"
#include "common/CAoXMLNode.h"
#include "forms/CBoKHCisXMLWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>

class CUiHCisTreeCtrl;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The classification picker "Klasifikace": an authorities' code list (an XML file) shown as a
// tree that is loaded branch by branch, a code field that the tree follows level by level while
// the code is typed, and a text search listing the matching entries. After IDOK the controller
// holds the chosen code, text and short name.
class CUiKHCisXMLDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12012;
    static constexpr int kIdKod = 2051;
    static constexpr int kIdText = 2052;
    static constexpr int kIdPocet = 2053;
    static constexpr int kIdVsechny = 2007;
    static constexpr int kIdZasahy = 2170;
    static constexpr int kIdStrom = 2396;
    // Up to this many hits are listed as the text is typed; more only on ">>>".
    static constexpr int kMaxZasahu = 14;

    // Loads the file; IsLoaded tells whether that succeeded.
    CUiKHCisXMLDlg(const QString& kod, const QString& cesta, bool readOnly,
                   const CBoFormKontext& kontext, QWidget* parent);
    ~CUiKHCisXMLDlg() override;

    // The attribute names of code, text, short name and search text, and the mode: hierarchical
    // (codes of a group begin with the group's code, one length per level) or a flat list.
    void SetElementNames(const QString& kod, const QString& text, const QString& zkratka,
                         const QString& hledat, bool hierarchicky);
    bool IsLoaded() const { return m_bNacteno; }

    CBoKHCisXMLWiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    bool OnInitDialog() override;

    // The code length of each level (entries 1 to 10) and of the deepest level (entry 11).
    int GetUroven(int k) const { return m_urovne.at(k); }

private:
    void OnChangeKod();
    void OnChangeText();
    void OnShowAllHits();
    void OnHitChanged(QTreeWidgetItem* radek);
    void OnItemExpanding(QTreeWidgetItem* item);
    void OnSelChanged(QTreeWidgetItem* item);
    void OnTreeDblClk();

    void BuildLevelTable();
    int TrackKodChange(const QString& kod);
    void CollapseLevels(int pocet);
    QString GetParentKod(const QString& kod) const;
    // False when the code was refused (the field then went back to the last good prefix).
    bool FindKod(const QString& kod);
    struct Uroven
    {
        bool zacina = false;
        bool presne = false;
        bool posledni = false;
        bool mozne = true;
    };
    Uroven FindKodInLevel(int n, int delka, const QString& prefix);
    void SearchText();
    void SearchSubtree(const CAoXMLNodePtr& element);
    void MatchLeaf(const CAoXMLNodePtr& element);
    void FillHitList(int pocet);
    void ClearHitList();

    QString Atribut(const CAoXMLNodePtr& element, const QString& nazev) const;
    QString Popisek(const CAoXMLNodePtr& element) const;
    bool IsVetev(const CAoXMLNodePtr& element);
    void NastavitOk(bool povolit);
    void VybratPolozku(QTreeWidgetItem* item, bool nahoru);

    CBoKontrolaMapa<CBoKHCisXMLWiz> m_mapa;
    CAoXMLLibrary m_xml;
    bool m_bNacteno = false;
    bool m_bReadOnly = false;
    QString m_atrKod = QStringLiteral("KOD");
    QString m_atrText = QStringLiteral("TEXT");
    QString m_atrZkratka = QStringLiteral("ZKRATKA");
    QString m_atrHledat = QStringLiteral("HLEDACI_TEXT");
    bool m_bHierarchicky = true;

    std::array<int, 12> m_urovne{};
    QString m_predchoziKod;
    QString m_posledniPrefix;
    QString m_posledniKod;
    CAoXMLNodePtr m_rodic;
    CAoXMLNodePtr m_zkoumany;
    QSet<QTreeWidgetItem*> m_nactene;
    QStringList m_zasahyKody;
    QStringList m_zasahyTexty;
    bool m_bZpracovani = false;
    bool m_bSeznamPlny = false;
    bool m_bOtevreno = false;

    CUiHCisTreeCtrl* m_pStrom = nullptr;
    QTreeWidget* m_pZasahy = nullptr;
    QLineEdit* m_pKod = nullptr;
    QLineEdit* m_pText = nullptr;
    QLineEdit* m_pPocet = nullptr;
    QTreeWidgetItem* m_pKoren = nullptr;
};
