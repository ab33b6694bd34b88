"""Where the data generators in tools/ write: the repository's data/ folder,
or the folder given with --out (tools/make_data --check writes into a
temporary one and compares)."""
import argparse
import os

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
DATA = os.path.join(REPO, "data")


def parse(description, add_arguments=None):
    """The generator's command line: --out DIR and whatever `add_arguments(parser)` adds."""
    ap = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default=DATA, help="the data folder to write into (default: the repository's data/)")
    if add_arguments:
        add_arguments(ap)
    args = ap.parse_args()
    args.out = os.path.abspath(args.out)
    return args
