/*
 * Gathers a document as a list of blocks and writes it out in one of three formats. The adding
 * methods only append to blocks_, in call order and with the text as given; escaping, step numbers
 * and column widths are worked out while rendering. Each renderer walks the list from the start
 * with its own step counter, so the same document can be rendered repeatedly and in different
 * formats.
 */
#include "TextDocument.h"

#include <algorithm>
#include <cstddef>

namespace cinematica {

namespace {

// Width of a UTF-8 text in characters: every byte but the continuation bytes starts one.
std::size_t characters(const std::string& text) {
    // The mask keeps the top two bits, which are 10 in a continuation byte. "año" takes 4 bytes,
    // the ñ being C3 B1; B1 gives 80 and is skipped, so the count is 3.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Fills with spaces up to width characters: "año" in a width of 5 gets 2. The min keeps the
// unsigned subtraction from wrapping round when the text is wider than the column; such a text
// comes back unchanged.
std::string padded(const std::string& text, std::size_t width) {
    return text + std::string(width - std::min(width, characters(text)), ' ');
}

// A cell of a Markdown table: a pipe would end the cell.
std::string markdownCell(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The backslash goes in ahead of the pipe, so "a|b" becomes "a\|b" and stays one cell.
        if (c == '|') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// Text for an HTML page: the characters that mark it up, escaped.
std::string html(const std::string& text) {
    std::string out;
    // One pass over the input, so the ampersands of the entities written here are not escaped
    // again: "a<b" gives "a&lt;b".
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

void TextDocument::title(std::string text) {
    blocks_.push_back({Kind::Title, std::move(text), {}});
}

void TextDocument::step(std::string heading) {
    blocks_.push_back({Kind::Step, std::move(heading), {}});
}

void TextDocument::working(std::string line) {
    blocks_.push_back({Kind::Working, std::move(line), {}});
}

void TextDocument::paragraph(std::string text) {
    blocks_.push_back({Kind::Paragraph, std::move(text), {}});
}

void TextDocument::table(std::vector<std::string> header,
                         std::vector<std::vector<std::string>> rows) {
    // The header becomes row 0 of the cells, and all three renderers rely on that to tell it from
    // the data.
    rows.insert(rows.begin(), std::move(header));
    blocks_.push_back({Kind::Table, {}, std::move(rows)});
}

std::string TextDocument::render(Format format) const {
    switch (format) {
        case Format::Markdown:
            return renderMarkdown();
        case Format::Html:
            return renderHtml();
        // Covers Format::Text, and gives the function a result on every path.
        default:
            return renderText();
    }
}

std::string TextDocument::renderText() const {
    std::string out;
    int steps = 0;
    // The first block finds out empty and never looks at this value. After that, a line of working
    // gets a blank line before it only when it follows a title; otherwise it sits directly under
    // what came before.
    Kind previous = Kind::Title;
    for (const Block& block : blocks_) {
        // A blank line before each block but between lines of working.
        if (!out.empty() && !(block.kind == Kind::Working && previous != Kind::Title)) {
            out += '\n';
        }
        switch (block.kind) {
            case Kind::Title:
                // The underline is measured in characters, not bytes, so an accented letter does
                // not make it longer than the title.
                out += block.text + '\n' + std::string(characters(block.text), '=') + '\n';
                break;
            case Kind::Step:
                out += std::to_string(++steps) + ". " + block.text + '\n';
                break;
            case Kind::Working:
                out += "   " + block.text + '\n';
                break;
            case Kind::Paragraph:
                out += block.text + '\n';
                break;
            case Kind::Table: {
                // The table is gone through twice: once to find the widest cell of each column,
                // header included, and once to write the rows padded to those widths.
                std::vector<std::size_t> widths;
                for (const auto& row : block.cells) {
                    // Only ever grows the list, so a short row keeps the widths already found, and
                    // a row longer than those before adds columns starting at 0.
                    widths.resize(std::max(widths.size(), row.size()), 0);
                    for (std::size_t i = 0; i < row.size(); ++i) {
                        widths[i] = std::max(widths[i], characters(row[i]));
                    }
                }
                for (std::size_t r = 0; r < block.cells.size(); ++r) {
                    std::string line;
                    for (std::size_t i = 0; i < block.cells[r].size(); ++i) {
                        line += (i == 0 ? "" : "  ") + padded(block.cells[r][i], widths[i]);
                    }
                    // Drops the padding after the last cell. In a line of spaces alone the search
                    // gives npos, and npos + 1 wraps to 0, so the whole line is erased.
                    line.erase(line.find_last_not_of(' ') + 1);
                    out += line + '\n';
                    // The header is underlined column by column: widths 4 and 7 give "----
                    // -------", with the same two-space gap as the cells.
                    if (r == 0) {
                        std::string rule;
                        for (std::size_t i = 0; i < widths.size(); ++i) {
                            rule += (i == 0 ? "" : "  ") + std::string(widths[i], '-');
                        }
                        out += rule + '\n';
                    }
                }
                break;
            }
        }
        previous = block.kind;
    }
    return out;
}

std::string TextDocument::renderMarkdown() const {
    std::string out;
    int steps = 0;
    Kind previous = Kind::Title;
    for (const Block& block : blocks_) {
        // Lines of working are the items of one list; everything else is its own block.
        if (!out.empty() && !(block.kind == Kind::Working && previous == Kind::Working)) {
            // Unlike in plain text, the first line of working after a step is set apart too, and
            // only the items of one list stay together.
            out += '\n';
        }
        switch (block.kind) {
            case Kind::Title:
                out += "# " + block.text + '\n';
                break;
            case Kind::Step:
                out += "## " + std::to_string(++steps) + ". " + block.text + '\n';
                break;
            case Kind::Working:
                out += "- " + block.text + '\n';
                break;
            case Kind::Paragraph:
                out += block.text + '\n';
                break;
            case Kind::Table:
                for (std::size_t r = 0; r < block.cells.size(); ++r) {
                    std::string line = "|";
                    for (const std::string& cell : block.cells[r]) {
                        line += ' ' + markdownCell(cell) + " |";
                    }
                    out += line + '\n';
                    // Markdown takes the rows for a table only with this delimiter row under the
                    // header, one mark for each header cell: two cells give "|---|---|".
                    if (r == 0) {
                        std::string rule = "|";
                        for (std::size_t i = 0; i < block.cells[r].size(); ++i) {
                            rule += "---|";
                        }
                        out += rule + '\n';
                    }
                }
                break;
        }
        previous = block.kind;
    }
    return out;
}

std::string TextDocument::renderHtml() const {
    // The head is written before the body, so the first title is looked up in advance; with no
    // title block the element stays empty.
    std::string title;
    for (const Block& block : blocks_) {
        if (block.kind == Kind::Title) {
            title = block.text;
            break;
        }
    }
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>" +
        html(title) + "</title>\n</head>\n<body>\n";
    int steps = 0;
    bool inList = false;
    for (const Block& block : blocks_) {
        // The list must be closed before any other block writes its tag, or that block would end
        // up inside the ul and the tags would no longer nest.
        if (inList && block.kind != Kind::Working) {
            out += "</ul>\n";
            inList = false;
        }
        switch (block.kind) {
            case Kind::Title:
                out += "<h1>" + html(block.text) + "</h1>\n";
                break;
            case Kind::Step:
                out += "<h2>" + std::to_string(++steps) + ". " + html(block.text) + "</h2>\n";
                break;
            case Kind::Working:
                // Consecutive lines of working share one list, opened by the first of them.
                if (!inList) {
                    out += "<ul>\n";
                    inList = true;
                }
                out += "<li>" + html(block.text) + "</li>\n";
                break;
            case Kind::Paragraph:
                out += "<p>" + html(block.text) + "</p>\n";
                break;
            case Kind::Table:
                out += "<table>\n";
                for (std::size_t r = 0; r < block.cells.size(); ++r) {
                    const char* cell = r == 0 ? "th" : "td";
                    out += "<tr>";
                    for (const std::string& text : block.cells[r]) {
                        out += std::string("<") + cell + ">" + html(text) + "</" + cell + ">";
                    }
                    out += "</tr>\n";
                }
                out += "</table>\n";
                break;
        }
    }
    // A document that ends in lines of working still has its list open here.
    if (inList) {
        out += "</ul>\n";
    }
    return out + "</body>\n</html>\n";
}

}  // namespace cinematica
