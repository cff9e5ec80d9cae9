// The table writer of the listing: header lines, rows and sum row, row selection, marked extreme
// values, and the footnotes and notes below the table.
#include "itools/zav_tabelle.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "juvlib/juv_heap.h"
#include "itools/tool_alloc.h"
#include "itools/tool_message.h"
#include "itools/tool_strings.h"
#include "itools/zav_formula.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Compared with the number of rows handed in, not with the number left after the selection.
int row_limit = 100;
int reference_column = -1;  // in force only inside Print_ZavTabelle_Auswahl

// Working data of one column, kept beside the caller's record. W is the final width in positions,
// which may exceed the width of the record. The sum is only computed for numeric columns, although
// has_sum can be set on others.
struct Column {
    ZavSpaltenArt art;
    std::vector<double> values;  // numeric columns: a plain copy
    int W;
    std::string unit;
    std::vector<int> underline_rows;
    std::vector<int> bold_rows;
    bool has_sum;
    double sum;
};

// Halves are rounded away from zero: 2.5 gives 3 and -2.5 gives -3.
int Round_Half(double x)
{
    return static_cast<int>(x >= 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5));
}

// A negative count gives an empty text, so the padding formulas below may go below zero when a
// text is wider than its column.
std::string Blanks(int n)
{
    return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string();
}

bool Nonzero(double x, int decimals)
{
    return Round_Decimals(x, decimals) != 0.0;
}

std::string Number_Text(double value, int decimals, int width)
{
    char buf[JUV_FORMAT_NUMBER_MAX + 8];
    formatNumber(value, decimals == 0 ? 16 : 0, width, 0, decimals, buf);
    return buf;
}

// Cut to the header line store, never between the escape byte and its code.
void Bound_Line(std::string* line)
{
    if (line->size() <= ZAV_TAB_HEADER_LINE_MAX) return;
    line->resize(ZAV_TAB_HEADER_LINE_MAX);
    // A run of escape bytes at the cut is read in pairs. With an even count the pairs are
    // complete; with an odd count the last byte has lost its code and is dropped, so three
    // trailing 0xCE become two.
    int esc = 0;
    for (size_t i = line->size(); i > 0 && static_cast<unsigned char>((*line)[i - 1]) == 0xCE; i--)
        esc++;
    if (esc % 2 == 1) line->pop_back();
}

void Append_Piece(std::string* line, const std::string& piece)
{
    *line += "\xCEr";
    *line += piece;
}

// A header or unit text centred in W positions; the offset ends the text
// where the decimals begin when it would end before them.
std::string Centred(const char* text, int W, int decimals)
{
    // P counts the whole text and w only what is printed, so k is the share of codes. The trailing
    // blanks bring the total to W + 1, the extra one separating the columns. With W = 10, w = 4
    // and 2 decimals the centred offset 3 would end the text at 7, before 8, so it becomes 4.
    int P = MT_String_Length(text);
    int w = Get_Zav_PrintedWidth(text);
    int k = P - w;
    int o = Round_Half((W - w) / 2.0);
    if (decimals >= 1 && o + w < W - decimals) o = W - w - decimals;
    return Blanks(o) + text + Blanks(W - o - w - k + 1);
}

// A leading '-' sets the header flush left and a leading '+' flush right; the sign itself is not
// printed. Other headers are centred. The sign is included in the measured width, which the extra
// blank in both branches makes up for.
std::string Header_Piece(const ZavTabelleSpalte& c, int W)
{
    const char* h = c.header;
    int P = MT_String_Length(h);
    int w = Get_Zav_PrintedWidth(h);
    int k = P - w;
    if (h[0] == '-') return " " + std::string(h + 1) + Blanks(W - w - k + 1);
    if (h[0] == '+') return Blanks(W - w + 1) + std::string(h + 1) + Blanks(1 - k);
    return Centred(h, W, c.decimals);
}

// The stride counts bytes, and 0 or less means closely packed doubles. A column without data reads
// as 0.0. Copying the bytes avoids any demand on the alignment of the caller's records.
double Read_Double(const ZavTabelleSpalte& c, int r)
{
    double v = 0.0;
    if (c.data == nullptr) return v;
    size_t step = c.stride > 0 ? static_cast<size_t>(c.stride) : sizeof(double);
    std::memcpy(&v, static_cast<const char*>(c.data) + step * static_cast<size_t>(r), sizeof v);
    return v;
}

// Rows marked by an extreme mode among the selected rows; markers +-2e100
// and +-3e100 take no part; ties go to the first row.
std::vector<int> Extreme_Rows(const std::vector<double>& v, const std::vector<int>& sel, int mode)
{
    std::vector<int> rows;
    if (mode == 0) return rows;
    int imin = -1, imax = -1, iamin = -1, iamax = -1;
    for (size_t r = 0; r < v.size(); r++) {
        if (!sel[r] || Is_Zav_Marker_Excluded(v[r])) continue;
        int i = static_cast<int>(r);
        if (imin < 0 || v[r] < v[imin]) imin = i;
        if (imax < 0 || v[r] > v[imax]) imax = i;
        if (iamin < 0 || std::fabs(v[r]) < std::fabs(v[iamin])) iamin = i;
        if (iamax < 0 || std::fabs(v[r]) > std::fabs(v[iamax])) iamax = i;
    }
    // Mode -1 marks the minimum, 2 the largest and -2 the smallest absolute value, 3 both of
    // these, and the remaining modes the maximum. If no row qualified, the list holds -1, which
    // matches no row in Contains but must be checked before it is used as an index.
    switch (mode) {
        case -1: rows.push_back(imin); break;
        case 2: rows.push_back(iamax); break;
        case -2: rows.push_back(iamin); break;
        case 3:
            rows.push_back(iamin);
            rows.push_back(iamax);
            break;
        default: rows.push_back(imax); break;
    }
    return rows;
}

bool Contains(const std::vector<int>& rows, int r)
{
    for (int x : rows)
        if (x == r) return true;
    return false;
}

// Expects sel filled with 0 and at least one row. The flags first add rows, then the filter takes
// rows away, so a filter entry of 0 removes even a first, last or extreme row.
void Select_Rows(int ncols, int nrows, const ZavTabelleSpalte* cols, const std::vector<Column>& cs,
                 const int* row_filter, int flags, std::vector<int>* sel)
{
    std::vector<int>& s = *sel;
    if (flags & (ZAV_TAB_SIGNIFICANT | ZAV_TAB_EXTREMES)) {
        for (int c = 0; c < ncols; c++) {
            if (cs[c].art != ZAV_SPALTE_ZAHL) continue;
            const std::vector<double>& v = cs[c].values;
            // Strict comparisons keep the first of several equal rows. An index stays -1 when no
            // value passes the start limit, hence the checks before it is used.
            double lo = 1e100, hi = -1e100;
            int ilo = -1, ihi = -1;
            for (int r = 0; r < nrows; r++) {
                if (v[r] < lo) lo = v[r], ilo = r;
                if (v[r] > hi) hi = v[r], ihi = r;
            }
            if (ilo >= 0) s[ilo] = 1;
            if (ihi >= 0) s[ihi] = 1;
        }
    }
    if (flags & ZAV_TAB_SIGNIFICANT) {
        s[0] = s[nrows - 1] = 1;
        int ref = reference_column;
        // A reference column that is out of range or not numeric is ignored.
        bool has_ref = ref >= 0 && ref < ncols && cs[ref].art == ZAV_SPALTE_ZAHL;
        for (int c = 0; c < ncols && nrows >= 3; c++) {
            if (cs[c].art != ZAV_SPALTE_ZAHL) continue;
            const std::vector<double>& v = cs[c].values;
            int d = cols[c].decimals;
            for (int i = 1; i <= nrows - 2; i++) {
                // Steps are rounded to the printed decimals, so changes the reader cannot see do
                // not count. For 1, 3, 2 the steps are 2 and -1, and the middle row is kept as a
                // turning point.
                double d1 = Round_Decimals(v[i] - v[i - 1], d);
                double d2 = Round_Decimals(v[i + 1] - v[i], d);
                if (d1 != 0.0 && d2 != 0.0 && (d1 < 0) != (d2 < 0)) s[i] = 1;
                double a = Round_Decimals(v[i], d), b = Round_Decimals(v[i - 1], d);
                // A change of sign between neighbours keeps both rows, for example -1.2 followed
                // by 0.8. Values that round to 0 do not take part.
                if (a != 0.0 && b != 0.0 && (a < 0) != (b < 0)) s[i - 1] = s[i] = 1;
                if (has_ref && c != ref) {
                    const std::vector<double>& rv = cs[ref].values;
                    // A value that moves while the reference column stands still is a jump. With
                    // the reference at 2.00 in both rows and values 5 and 8, both sides of the
                    // jump are kept.
                    if (!Nonzero(rv[i] - rv[i - 1], cols[ref].decimals) && d1 != 0.0)
                        s[i - 1] = s[i] = 1;
                }
            }
        }
    }
    if (!(flags & (ZAV_TAB_SIGNIFICANT | ZAV_TAB_EXTREMES)))
        for (int r = 0; r < nrows; r++) s[r] = 1;
    if (row_filter != nullptr)
        for (int r = 0; r < nrows; r++)
            if (row_filter[r] == 0) s[r] = 0;
}

// Data pointer and row index of a cell: strided columns are handed over one
// value at a time.
const void* Cell_Data(const ZavTabelleSpalte& c, const Column& cc, int r, int* row)
{
    *row = r;
    // The copy in values has already resolved the stride, so the row index stays as it is. For the
    // strided columns further down the pointer moves to the cell itself and the index becomes 0.
    if (cc.art == ZAV_SPALTE_ZAHL) return cc.values.data();
    if (cc.art == ZAV_SPALTE_ZZ || c.data == nullptr) return c.data;
    if (c.stride > 0) {
        *row = 0;
        return static_cast<const char*>(c.data) + static_cast<size_t>(c.stride) * r;
    }
    return c.data;
}

}  // namespace

void Set_ZavTabelle_Zeilengrenze(int n)
{
    row_limit = n;
}

int Get_ZavTabelle_Zeilengrenze(void)
{
    return row_limit;
}

// The order of the steps matters: the row selection decides which rows can hold extremes, and
// these may set column widths. The widths fix the header lines and column positions, which are
// written before the first row.
void ZavTabelle(FILE* file, int ncols, int nrows, const ZavTabelleSpalte* columns,
                const int* row_filter, const int* rule_after_row, int extreme_selector, int flags,
                const int preface_counts[3], const char* const* preface_lines, int notes_count,
                const char* const* notes)
{
    if (file == nullptr || ncols <= 0 || nrows <= 0 || columns == nullptr) {
        // An empty table still sends the closing host flags when they were asked for, but writes
        // no block.
        if (flags & ZAV_TAB_HOST_FLAGS) ZAV_setFlags(file, 896);
        return;
    }
    if (ncols > Get_ZavTabelle_Spalten_Allocated()) {
        Set_Message_Mode(MESSAGE_MODE_BOX);
        Output_Message("%s",
                       "Fehler in Funktion 'ZavTabelle': zu wenig Spalten allociert! -> "
                       "Programmabbruch");
        std::exit(0);
    }
    std::vector<ZavTabelleSpalte> cols(columns, columns + ncols);
    if (flags & ZAV_TAB_HOST_FLAGS) ZAV_setFlags(file, 640);
    if (nrows >= row_limit) ZAV_setFlags(file, 640);

    std::vector<Column> cs(ncols);
    for (int c = 0; c < ncols; c++) {
        // Numeric values are read once into a packed copy, so the steps below index by row without
        // regard to stride or null data.
        cs[c].art = Get_ZavSpalten_Art(cols[c].type);
        if (cs[c].art == ZAV_SPALTE_ZAHL) {
            cs[c].values.resize(nrows);
            for (int r = 0; r < nrows; r++) cs[c].values[r] = Read_Double(cols[c], r);
        }
    }

    std::vector<int> sel(nrows, 0);
    Select_Rows(ncols, nrows, cols.data(), cs, row_filter, flags, &sel);

    // Extremes, needed widths, sums, units and widths.
    int mark_width = Get_ZavTabelle_Fussnoten_MarkWidth();
    bool any_sum = false;
    for (int c = 0; c < ncols; c++) {
        const ZavTabelleSpalte& col = cols[c];
        Column& cc = cs[c];
        int needed = 0;
        if (cc.art == ZAV_SPALTE_ZAHL) {
            cc.underline_rows = Extreme_Rows(cc.values, sel, col.extreme_underline);
            cc.bold_rows = Extreme_Rows(cc.values, sel, col.extreme_bold);
            // Only the selected value with the largest magnitude is formatted, with its factor
            // applied, and one position is added to its length.
            if (flags & ZAV_TAB_FIT_NUMBERS) {
                std::vector<int> r = Extreme_Rows(cc.values, sel, 2);
                if (!r.empty() && r[0] >= 0) {
                    std::string t =
                        Number_Text(cc.values[r[0]] * col.factor, col.decimals, col.width);
                    needed = MT_String_Length(t.c_str()) + 1;
                }
            }
            // The sum runs over all rows handed in, including those the selection leaves out. A
            // single "n.e." marker turns the whole sum into 2e100, which the sum row prints as
            // "n.e."; the dash, auto and blank markers are skipped.
            if (col.sum) {
                double sum = 0.0;
                for (int r = 0; r < nrows; r++) {
                    double p = cc.values[r] * col.factor;
                    int m = Get_Zav_Marker(p, 3);
                    if (m == ZAV_MARK_NE) {
                        sum = 2e100;
                        break;
                    }
                    if (m == ZAV_MARK_DASHES || m == ZAV_MARK_AUTO || m == ZAV_MARK_BLANK) continue;
                    sum += p;
                }
                cc.sum = sum;
            }
        }
        cc.has_sum = col.sum != 0;
        if (cc.has_sum) any_sum = true;
        // A numeric column uses its type text as the unit. For the two text kinds the unit is what
        // follows the first four characters, and a shorter type text gives none. The other kinds
        // have no unit.
        if (cc.art == ZAV_SPALTE_ZAHL)
            cc.unit = col.type;
        else if (cc.art == ZAV_SPALTE_TXT || cc.art == ZAV_SPALTE_GEW)
            cc.unit = std::strlen(col.type) >= 4 ? col.type + 4 : "";

        int W = col.width;
        if (!(flags & ZAV_TAB_FIXED_WIDTH)) {
            // From the second column on a header needs one more position than its text: a printed
            // width of 8 widens a column of 6 to 9.
            int hw = Get_Zav_PrintedWidth(col.header) + (c > 0 ? 1 : 0);
            int uw = Get_Zav_PrintedWidth(cc.unit.c_str()) + 1;
            if (hw > W) W = hw;
            if (uw > W) W = uw;
        }
        if (needed > W) W = needed;
        // Added last, so the room for footnote marks comes on top of whatever width the texts and
        // numbers required.
        if (col.footnote_ids != nullptr) W += mark_width;
        cc.W = W;
    }

    // Header lines.
    bool group_line = false;
    for (int c = 0; c < ncols; c++)
        if (cols[c].group_title[0] != '\0') group_line = true;
    std::string group, header, units;
    for (int c = 0; c < ncols; c++) {
        const ZavTabelleSpalte& col = cols[c];
        int W = cs[c].W;
        // A title of '=' continues the group to its left, and the title is centred over all its
        // columns. Widths 8 and 6 give a span of 8 + 7 = 15; a title of 5 then gets 5 blanks
        // before and 6 after it, 16 in all, as wide as the two columns with their separators.
        if (col.group_title[0] != '=') {
            int span = W;
            for (int j = c + 1; j < ncols && cols[j].group_title[0] == '='; j++) span += cs[j].W + 1;
            int P = MT_String_Length(col.group_title);
            int off = Round_Half((span - P) / 2.0);
            Append_Piece(&group, Blanks(off) + col.group_title + Blanks(span - P - off + 1));
        }
        Append_Piece(&header, Header_Piece(col, W));
        // A column without a unit still adds its full width, otherwise the units to its right
        // would shift.
        if (cs[c].unit.empty())
            Append_Piece(&units, Blanks(W + 1));
        else
            Append_Piece(&units, Centred(cs[c].unit.c_str(), W, col.decimals));
    }
    Bound_Line(&group);
    Bound_Line(&header);
    Bound_Line(&units);

    // Block head, format line, column positions, header text.
    if (!(flags & ZAV_TAB_NO_SPACING)) ZAV_setYPositionCM(file, 1, 0.1);
    if (preface_counts != nullptr && preface_lines != nullptr) {
        Print_To_Stream(file, "#SHOWTABLE\n %d %d %d\n", preface_counts[0], preface_counts[1],
                        preface_counts[2]);
        // The preface array must hold as many entries as the three counts add up to. A null entry
        // is written as a blank line.
        int n = preface_counts[0] + preface_counts[1] + preface_counts[2];
        for (int i = 0; i < n; i++)
            Print_To_Stream(file, " %s\n", preface_lines[i] ? preface_lines[i] : "");
    } else {
        Print_To_Stream(file, "#SHOWTABLE\n 0 0 0\n");
    }
    // The last number announces how many column positions follow, one fewer than there are
    // columns. The compact form writes 0 in second place and leaves out the unit line further
    // down.
    Print_To_Stream(file, (flags & ZAV_TAB_COMPACT) ? " %d 0 -1 -1 %d" : " %d 1 -1 -1 %d",
                    group_line ? 2 : 1, ncols - 1);
    if (flags & ZAV_TAB_FORMAT_EXTRA) Print_To_Stream(file, " 0 0 0 0 0 0 0 %d", 2);
    Print_To_Stream(file, "\n");
    if (ncols > 1) {
        double boundary = 0.0, position = 0.0;
        for (int c = 0; c + 1 < ncols; c++) {
            position += cs[c].W + 1;
            // Inside a group the last boundary is repeated instead of a new one. Widths 8, 6 and 7
            // with '=' on the third column give 9 and 9; with '=' on the second they give 0 and
            // 16.
            if (cols[c + 1].group_title[0] != '=') boundary = position;
            Print_To_Stream(file, " %f", boundary);
        }
        Print_To_Stream(file, "\n");
    }
    if (group_line) Print_To_Stream(file, " %s\n", group.c_str());
    Print_To_Stream(file, " %s\n", header.c_str());
    if (!(flags & ZAV_TAB_COMPACT)) Print_To_Stream(file, " %s\n", units.c_str());

    // Whole-table extremes.
    int s = extreme_selector;
    // 999 marks the table's maximum in bold, -999 the minimum and 999999 both; 9999 underlines
    // both. Other values beyond the column count underline the maximum when positive and the
    // minimum when negative. Values within it, such as 0, mark nothing.
    bool want_max = s == 999 || s == 9999 || s == 999999 || s > ncols;
    bool want_min = s == -999 || s == 9999 || s == 999999 || s < -ncols;
    bool table_bold = s == 999 || s == 999999 || s == -999;
    int max_c = -1, max_r = -1, min_c = -1, min_r = -1;
    for (int c = 0; c < ncols && (want_max || want_min); c++) {
        if (cs[c].art != ZAV_SPALTE_ZAHL) continue;
        const std::vector<double>& v = cs[c].values;
        for (int r = 0; r < nrows; r++) {
            if (!sel[r] || Is_Zav_Marker_Excluded(v[r])) continue;
            // The comparison runs across columns on the stored values, before any factor. With
            // equal values the first column wins, and within it the first row.
            if (want_max && (max_c < 0 || v[r] > cs[max_c].values[max_r])) max_c = c, max_r = r;
            if (want_min && (min_c < 0 || v[r] < cs[min_c].values[min_r])) min_c = c, min_r = r;
        }
    }

    // Rows.
    std::vector<char> cell(ZAV_CELL_SIZE);
    for (int p = 0; p < nrows; p++) {
        // Reversing changes only the printing order. r remains the data row, so filter, marks,
        // footnotes and rules stay with their values.
        int r = (flags & ZAV_TAB_REVERSE) ? nrows - 1 - p : p;
        if (!sel[r]) continue;
        // Text columns do not keep a row alive. A value counts as zero when it rounds to 0 at its
        // column's decimals, such as 0.004 with two.
        if (flags & ZAV_TAB_SKIP_ZERO) {
            bool all_zero = true;
            for (int c = 0; c < ncols; c++)
                if (cs[c].art == ZAV_SPALTE_ZAHL && Nonzero(cs[c].values[r], cols[c].decimals))
                    all_zero = false;
            if (all_zero) continue;
        }
        for (int c = 0; c < ncols; c++) {
            const ZavTabelleSpalte& col = cols[c];
            const Column& cc = cs[c];
            bool table_mark = (c == max_c && r == max_r) || (c == min_c && r == min_r);
            int underline = Contains(cc.underline_rows, r) || (table_mark && !table_bold);
            int bold = Contains(cc.bold_rows, r) || (col.bold_rows && col.bold_rows[r] != 0) ||
                       (table_mark && table_bold);
            int row = r;
            // Cell_Data may set row to 0 for a strided column. The footnote entry below is
            // therefore taken with r and not with row.
            const void* data = Cell_Data(col, cc, r, &row);
            Format_ZavTabelle_Zelle(col.type, data, row, cc.W, col.width, col.decimals, col.factor,
                                    underline, bold, cell.data(), static_cast<int>(cell.size()),
                                    col.footnote_ids ? &col.footnote_ids[r] : nullptr);
            Print_To_Stream(file, "%s", cell.data());
        }
        // The rule is looked up by data row but suppressed by printing position, so none follows
        // the last position of the loop in either direction.
        if (rule_after_row != nullptr && rule_after_row[r] != 0 && p != nrows - 1)
            Print_To_Stream(file, " \xCE{\xCEL 0 -1 -1 %f %f }", 1.0, 1.0);
        Print_To_Stream(file, "\n");
    }

    // Sum row.
    if (any_sum) {
        // The sign 0xB2 is placed once, in the first column without a sum: at the right edge of a
        // ZZ column, otherwise at the second position. The index is limited to the text, and a
        // column of width 0 takes no sign.
        bool first_blank = true;
        for (int c = 0; c < ncols; c++) {
            const Column& cc = cs[c];
            std::string text;
            if (cc.has_sum && cc.art == ZAV_SPALTE_ZAHL) {
                if (Get_Zav_Marker(cc.sum, 3) == ZAV_MARK_NE) {
                    // The word with its blank takes five positions, so the padding fills the
                    // column to exactly W.
                    text = Blanks(cc.W - 5) + "n.e. ";
                } else {
                    text = Number_Text(cc.sum, cols[c].decimals, cc.W);
                }
            } else {
                text = Blanks(cc.W);
                if (first_blank && !cc.has_sum) {
                    first_blank = false;
                    int at = cc.art == ZAV_SPALTE_ZZ ? cc.W - 1 : 1;
                    if (at >= static_cast<int>(text.size())) at = static_cast<int>(text.size()) - 1;
                    if (at >= 0) text[at] = '\xB2';
                }
            }
            Print_To_Stream(file, " %s", text.c_str());
        }
        Print_To_Stream(file, " \xCE{\xCEL 0 -1 -1 %f %f }", 0.0, 0.0);
        Print_To_Stream(file, "\n");
    }

    Print_To_Stream(file, "#END_OF_TEXT\n");
    if (!(flags & ZAV_TAB_NO_SPACING)) ZAV_setYPositionCM(file, 1, -0.4);

    const ZavTabelleFussnoten* fn = Get_ZavTabelle_Fussnoten();
    if (fn->count > 0) {
        // Space is reserved for the full list of footnotes, although only those with a positive
        // use count are printed.
        ZAV_reserveSpaceCM(file, fn->count * 0.286);
        ZAV_setYPositionCM(file, 1, -0.19);
        for (int i = 0; i < fn->count; i++)
            if (fn->used[i] > 0)
                Print_Zav_TableLine(file, "\xCE/%s\xCEr %s", fn->marks[i], fn->texts[i]);
        ZAV_setYPositionCM(file, 1, 0.19);
    }
    if (notes_count > 0 && notes != nullptr) {
        ZAV_reserveSpaceCM(file, notes_count * 0.286);
        ZAV_setYPositionCM(file, 1, -0.19);
        for (int i = 0; i < notes_count; i++)
            Print_Zav_TableLine(file, "%s", notes[i] ? notes[i] : "");
        ZAV_setYPositionCM(file, 1, 0.19);
    }
    if (flags & ZAV_TAB_HOST_FLAGS) ZAV_setFlags(file, 896);
}

// Without rows the array stays null, which the table treats as no filter. An array made here
// belongs to the record and is released by Free_ZavTabelle_Auswahl. Calling this again on a filled
// record would lose the old array.
void Init_ZavTabelle_Auswahl(ZavTabelleAuswahl* record, int nrows)
{
    if (record == nullptr) return;
    record->flags = 0;
    record->reference_column = -1;
    record->rows = nullptr;
    if (nrows > 0) {
        record->rows =
            Check_Allocated(static_cast<int*>(JUV_MALLOC(static_cast<size_t>(nrows) * sizeof(int))));
        for (int i = 0; i < nrows; i++) record->rows[i] = 1;
    }
}

void Free_ZavTabelle_Auswahl(ZavTabelleAuswahl* record)
{
    if (record == nullptr) return;
    if (record->rows != nullptr) JUV_FREE(record->rows);
    // Clearing the pointer lets a second call on the same record do nothing.
    record->rows = nullptr;
}

// Takes nrows before ncols, the reverse of ZavTabelle; both are plain integers, so a mix-up
// compiles without complaint.
void Print_ZavTabelle_Auswahl(FILE* file, int nrows, int ncols, const ZavTabelleSpalte* columns,
                              const ZavTabelleAuswahl* record)
{
    static const int zero_counts[3] = {0, 0, 0};
    ZavTabelleAuswahl temporary;
    if (record == nullptr) {
        Init_ZavTabelle_Auswahl(&temporary, nrows);
        record = &temporary;
    }
    // The reference column reaches Select_Rows through the file-level variable, since ZavTabelle
    // has no parameter for it. It is reset after the call so that direct calls of ZavTabelle run
    // without one. Two threads printing at once would share it.
    reference_column = record->reference_column;
    ZavTabelle(file, ncols, nrows, columns, record->rows, nullptr, 0, record->flags, zero_counts,
               nullptr, 0, nullptr);
    reference_column = -1;
    // The address tells whether the record was made here; a record of the caller keeps its rows.
    if (record == &temporary) Free_ZavTabelle_Auswahl(&temporary);
}
