#pragma once

#include <string>
#include <vector>

namespace cinematica {

// A short document the companion writes for people to read: a title, numbered steps
// with their lines of working, plain paragraphs and tables. It is put together once and
// written as plain text for a terminal, as Markdown for a worksheet or as a page of
// HTML (well-formed XML too, so that any reader takes it).
class TextDocument {
  public:
    enum class Format { Text, Markdown, Html };

    void title(std::string text);
    // Starts a new step; steps are numbered from 1 in the order they are added.
    void step(std::string heading);
    // One line of working under the current step: a formula with its numbers.
    void working(std::string line);
    // A sentence of its own.
    void paragraph(std::string text);
    // A table with a header row; every row has as many cells as the header.
    void table(std::vector<std::string> header, std::vector<std::vector<std::string>> rows);

    std::string render(Format format) const;

  private:
    enum class Kind { Title, Step, Working, Paragraph, Table };
    struct Block {
        Kind kind;
        std::string text;
        std::vector<std::vector<std::string>> cells;  // a table's rows, the header first
    };

    std::string renderText() const;
    std::string renderMarkdown() const;
    std::string renderHtml() const;

    std::vector<Block> blocks_;
};

}  // namespace cinematica
