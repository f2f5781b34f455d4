"""What every content package shares: PNG and SVG, resource definitions, the names the game looks
up and where the repository's folders are."""
