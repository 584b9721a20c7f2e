<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Results - Morvanti Games</title></head>
<body>
<h1>Results</h1>
<p>This server keeps no results.</p>
<p><a href="/">Morvanti Games</a></p>
</body></html>
