"""Where the repository's folders are, for defaults and for the tools that read the sources."""
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DATA = ROOT / "data"
TOOLS = ROOT / "tools"
