// Start-up time of the program against bare Qt windows (empty, one label, a label in each face),
// each started as a fresh process several times in turn; prints the medians and their ratio.
#include "StartupProbe.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double runOnce(const QString& program)
{
    QProcess p;
    const std::int64_t startedAt = monotonicNanoseconds();
    p.start(program, {QString::number(startedAt)});
    if (!p.waitForFinished(60000))
        return -1;
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed().toDouble();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    const int rounds = 15;
    std::vector<double> program;
    std::vector<double> bare;
    std::vector<double> label;
    std::vector<double> faces;
    runOnce(dir + "/startup_app"); // warm the file cache for all four
    runOnce(dir + "/startup_bare");
    runOnce(dir + "/startup_label");
    runOnce(dir + "/startup_faces");
    for (int i = 0; i < rounds; ++i) {
        program.push_back(runOnce(dir + "/startup_app"));
        bare.push_back(runOnce(dir + "/startup_bare"));
        label.push_back(runOnce(dir + "/startup_label"));
        faces.push_back(runOnce(dir + "/startup_faces"));
    }
    const double p = median(program);
    const double b = median(bare);
    const double l = median(label);
    const double f = median(faces);
    std::printf("startup\tmain window shown, loop idle (ms)\t%.1f\tbare Qt window (ms)\t%.1f\tratio\t%.2f"
                "\twindow with one Chinese label (ms)\t%.1f\twindow with a label in each face (ms)\t%.1f\n",
                p, b, b > 0 ? p / b : 0.0, l, f);
    return 0;
}
