/*
 * Turns the argument list into one Options value or into a UsageError, and holds the help text
 * that describes the same flags. The parser walks the arguments once from left to right, starting
 * from a default data directory taken from the environment, and the first mistake ends the walk
 * with its message. Nothing is printed, opened or created here, so acting on the result is left to
 * the caller. A new flag needs a branch in the parser and a line in the usage text, as neither is
 * derived from the other.
 */
#include "app/Options.hpp"

#include <charconv>
#include <cstdlib>
#include <exception>

#include "framework/TamvoksNumbers.hpp"

namespace app {

namespace {
// A variable that is set but empty counts as unset. With neither variable usable the result is
// relative, so it depends on the working directory. The directory is only named, not created.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "crossword";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "crossword";
    return std::filesystem::path(".crossword");
}
}  // namespace

std::string usage() {
    return "usage: crossword [options]\n"
           "  --headless          run without a window, drawing offscreen (no display needed)\n"
           "  --frames N          quit after N frames\n"
           "  --screenshot FILE   write the last frame as a PNG\n"
           "  --script FILE       run scripted steps (taps, typing, waits, checks); exit 1 when one fails\n"
           "  --lang ja|en        language of the texts (default: the system's)\n"
           "  --data-dir DIR      where settings and saves are kept\n"
           "                      (default: $XDG_DATA_HOME/crossword or ~/.local/share/crossword)\n"
           "  --link URL          open the app as if through this link\n"
           "  --server URL        the web API's app root (default http://127.0.0.1:8931/wp/wp-json/cw/)\n"
           "  --web-root URL      the web root (default: beside the app root, .../web/wp-json/cw/)\n"
           "  --verbose           print every log line on stderr (by default only errors)\n"
           "  --clock WHEN        dates shown and saved start at WHEN (yyyyMMddHHmmss) and run on\n"
           "                      with the frames' time (headless: the same dates every run)\n"
           "  --help              show this text\n";
}

// A flag given twice keeps its last value. --help only sets its field and parsing goes on, so
// "--help --bogus" still yields a UsageError.
std::variant<Options, UsageError> parseOptions(const std::vector<std::string>& args) {
    Options o;
    o.dataDir = defaultDataDir();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the flag and moves i past it, so the loop does not read it as a
        // flag. A missing or empty argument gives nullopt and leaves i alone. A value that looks
        // like a flag is still taken: "--script --headless" names a file "--headless".
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
            (void)what;
            return args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            auto v = value("N");
            long n = 0;
            if (!v) return UsageError{"--frames needs a number"};
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            // The end check refuses trailing characters, so "12x" fails although 12 was read. A
            // number too large for long fails through ec.
            if (ec != std::errc() || end != v->data() + v->size() || n < 0)
                return UsageError{"--frames needs a whole number of at least 0, not \"" + *v + "\""};
            o.frames = n;
        } else if (a == "--screenshot") {
            auto v = value("FILE");
            if (!v) return UsageError{"--screenshot needs a file name"};
            o.screenshot = *v;
        } else if (a == "--script") {
            auto v = value("FILE");
            if (!v) return UsageError{"--script needs a file name"};
            o.script = *v;
        } else if (a == "--lang") {
            auto v = value("ja|en");
            if (!v || (*v != "ja" && *v != "en")) return UsageError{"--lang takes ja or en"};
            o.lang = *v;
        } else if (a == "--data-dir") {
            auto v = value("DIR");
            if (!v) return UsageError{"--data-dir needs a directory"};
            o.dataDir = *v;
        } else if (a == "--server" || a == "--web-root") {
            auto v = value("URL");
            // rfind with position 0 matches only at the very start, which makes it a prefix test.
            // The reference a still names the flag after value() has moved i, so the message and
            // the choice of field below are right for both flags.
            if (!v || (v->rfind("http://", 0) != 0 && v->rfind("https://", 0) != 0))
                return UsageError{a + " needs an http:// or https:// address"};
            (a == "--server" ? o.server : o.webRoot) = *v;
        } else if (a == "--clock") {
            auto v = value("yyyyMMddHHmmss");
            if (!v) return UsageError{"--clock needs a date and time, yyyyMMddHHmmss"};
            try {
                o.clock = framework::Tamvoks::toDateTime(*v);
            } catch (const std::exception&) {
                return UsageError{"--clock takes yyyyMMddHHmmss, not \"" + *v + "\""};
            }
        } else if (a == "--link") {
            auto v = value("URL");
            if (!v) return UsageError{"--link needs the link"};
            o.link = *v;
        } else {
            return UsageError{"unknown option \"" + a + "\""};
        }
    }
    return o;
}

}  // namespace app
