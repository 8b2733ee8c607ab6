"""The help pages: every interface language has the same pages, each page is
well-formed UTF-8 HTML in its own language, and every link inside the help
leads to a page that exists."""
import os
import sys
from html.parser import HTMLParser

LANGUAGES = {"CZ": "cs", "EN": "en", "DE": "de", "SK": "sk"}
VOID = {"meta", "br", "img", "hr", "link", "input"}


class Page(HTMLParser):
    def __init__(self):
        super().__init__()
        self.stack, self.links, self.lang, self.errors, self.title = [], [], None, [], ""
        self._in_title = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "html":
            self.lang = attrs.get("lang")
        if tag == "a" and "href" in attrs:
            self.links.append(attrs["href"])
        if tag == "title":
            self._in_title = True
        if tag not in VOID:
            self.stack.append((tag, self.getpos()[0]))

    def handle_endtag(self, tag):
        if tag == "title":
            self._in_title = False
        if not self.stack or self.stack[-1][0] != tag:
            self.errors.append("line %d: </%s> closes %s" % (self.getpos()[0], tag,
                               self.stack[-1] if self.stack else "nothing"))
            return
        self.stack.pop()

    def handle_data(self, data):
        if self._in_title:
            self.title += data


def check(root):
    failures = []
    pages = {code: sorted(f for f in os.listdir(os.path.join(root, code)) if f.endswith(".html"))
             for code in LANGUAGES}
    for code, names in pages.items():
        if names != pages["EN"]:
            failures.append("%s has pages %s, EN has %s" % (code, names, pages["EN"]))
        if "index.html" not in names:
            failures.append("%s has no index.html" % code)
        for name in names:
            path = os.path.join(root, code, name)
            try:
                text = open(path, encoding="utf-8").read()
            except UnicodeDecodeError as e:
                failures.append("%s: not UTF-8 (%s)" % (path, e))
                continue
            page = Page()
            page.feed(text)
            page.close()
            failures += ["%s: %s" % (path, e) for e in page.errors]
            if page.stack:
                failures.append("%s: unclosed %s" % (path, page.stack))
            if page.lang != LANGUAGES[code]:
                failures.append("%s: lang=%r, expected %r" % (path, page.lang, LANGUAGES[code]))
            if not page.title.strip():
                failures.append("%s: no title" % path)
            for link in page.links:
                if "://" in link or link.startswith("#"):
                    continue
                target = os.path.join(root, code, link.split("#")[0])
                if not os.path.isfile(target):
                    failures.append("%s: link %s leads nowhere" % (path, link))
            if name != "index.html" and "index.html" not in page.links:
                failures.append("%s: no link back to the contents" % path)
    return failures


if __name__ == "__main__":
    problems = check(sys.argv[1])
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)
