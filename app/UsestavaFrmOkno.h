#pragma once

class CBoFormKontext;
class QWidget;

// The form of a user-defined report (view 44090) over the open document: the definition comes
// as the UI state's pending object (group, and a new definition's code) and, for a stored one,
// the record locator of the view; its item filter, its files and its return to the report
// list go through the UI state.
QWidget* VytvoritUsestavaFrm(const CBoFormKontext& kontext, QWidget* parent);
